#pragma once

namespace Game::inline Configs
{
// A piece of designer data with an identity: it equals only itself, so it is never copied.
class ConfigAsset
{
public:
    ConfigAsset() = default;
    ConfigAsset(ConfigAsset&&) = default;
    ConfigAsset& operator=(ConfigAsset&&) = default;

    bool operator==(const ConfigAsset& other) const { return this == &other; }
};
}
