#pragma once

#include <functional>
#include <memory>

namespace TamrelModules::inline Common::inline Progress
{
// The way to a ProgressListener. It is absent when made empty, and once the listener has gone.
using ProgressCallback = std::weak_ptr<const std::function<void(float)>>;

// Hears a detection's progress, from 0 to 1, for as long as it lives. The last values come after the detection has
// ended, so keep the listener beside the thing that shows them.
class ProgressListener
{
public:
    ProgressListener() = default;
    explicit ProgressListener(std::function<void(float)> onProgress)
        : _onProgress(std::make_shared<const std::function<void(float)>>(std::move(onProgress)))
    {
    }

    ProgressCallback Callback() const { return _onProgress; }

private:
    std::shared_ptr<const std::function<void(float)>> _onProgress;
};
}
