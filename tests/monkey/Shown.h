#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace Testing
{
// Throws std::runtime_error with that text unless the condition holds.
void Expect(bool isTrue, const char* fault);

// What the player sees of a widget in one frame. An expectation that is not met throws std::runtime_error.
class Shown
{
public:
    explicit Shown(Engine::Node& node);
    explicit Shown(const Engine::Component& widget) : Shown(widget.GetNode()) {}

    // The first part with that name, which must be seen.
    Shown operator[](std::string_view name) const { return Shown(Get(name)); }

    // Each text is on a label of its own, as all of it or as its first or last words. Other labels may say anything.
    void ExpectTexts(const std::vector<std::string>& texts) const;

    // These two return `isSeen`.
    bool ExpectPart(std::string_view name, bool isSeen) const;
    bool ExpectButton(std::string_view name, bool isSeen, bool isEnabled = true) const;

    void ExpectCount(std::string_view name, std::ptrdiff_t count) const;

private:
    std::ptrdiff_t Count(std::string_view name) const;
    Engine::Node& Get(std::string_view name) const;
    [[noreturn]] void Fail(const std::string& fault) const;

    Engine::Node& _node;
    std::vector<Engine::Node*> _seen;
};
}
