#pragma once

#include <algorithm>
#include <map>

namespace Engine
{
// Keeps bitmaps or rasters by key, and forgets those unused for longest when they hold too many pixels.
template <typename Key, typename Value>
class PixelCache
{
public:
    // The value stays where it is until the frame ends.
    template <typename Maker>
    const Value& Get(const Key& key, const Maker& make)
    {
        auto entry = _entries.find(key);
        if (entry == _entries.end())
        {
            entry = _entries.emplace(key, Entry{make()}).first;
            _pixels += entry->second.Cost();
        }
        entry->second.LastFrame = _frame;
        return entry->second.Kept;
    }

    // What this frame has used is kept even beyond the budget, since the next one will most likely want it again.
    void EndFrame(long pixelBudget)
    {
        while (_pixels > pixelBudget)
        {
            const auto oldest = std::ranges::min_element(_entries, {}, [](auto& e) { return e.second.LastFrame; });
            if (oldest->second.LastFrame == _frame)
                break;
            _pixels -= oldest->second.Cost();
            _entries.erase(oldest);
        }
        ++_frame;
    }

    void Clear() { *this = {}; }
    long Pixels() const { return _pixels; }

private:
    struct Entry
    {
        // The key and the book-keeping, in pixels' worth of memory.
        static constexpr long OVERHEAD = 128;

        Value Kept;
        long LastFrame = 0;

        long Cost() const { return Kept.Area() + OVERHEAD; }
    };

    std::map<Key, Entry> _entries;
    long _pixels = 0;
    long _frame = 0;
};
}
