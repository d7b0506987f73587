#pragma once

namespace Desktop
{
// The connection to the display, which windows and events need. Throws if there is no display.
class Video
{
public:
    Video();
    Video(const Video&) = delete;
    ~Video();
};
}
