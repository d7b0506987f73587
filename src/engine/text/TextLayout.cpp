/*
 * Breaks marked-up text into lines, shrinks it to fit its box if the style allows, and places it
 * as runs. LineBreaker measures the pieces once in units of the font size, so each size that
 * LayOutText tries needs only a new line width. The first size that fits, or else the smallest
 * allowed, goes to PlaceLines, which gives each run its baseline. Pieces view the text of the
 * spans and point to them, so the spans must outlive the breaker and its lines.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"

namespace Engine
{
namespace
{
constexpr float LINE_HEIGHT = 1.2f;

// A box made exactly as large as its text must hold it, whatever the rounding.
constexpr float TOLERANCE = 0.5f;

// A word, a space or a line break, or the part of a word that lies in one span.
struct Piece
{
    std::string_view Utf8;
    const MarkupSpan* Span = nullptr;
    // Includes the scale of the span, so the widths of differently sized pieces add up.
    float WidthInEms = 0;

    bool IsWord() const { return Utf8 != " " && Utf8 != "\n"; }
};

struct Line
{
    std::vector<Piece> Pieces;
    float WidthInEms = 0;
};

// Fills lines of a given width. Everything is measured in units of the font size.
class LineBreaker
{
public:
    LineBreaker(const std::vector<MarkupSpan>& spans, EFontWeight weight, const IFontMetrics& fonts)
        : _weight(weight), _fonts(fonts)
    {
        // A space or line break is found at 0 and raised to a length of 1, so it becomes a piece
        // of its own: "Go now" gives "Go", " " and "now".
        for (const MarkupSpan& span : spans)
            for (std::string_view rest = span.Utf8; !rest.empty(); rest.remove_prefix(_pieces.back().Utf8.size()))
                _pieces.push_back(Measure(rest.substr(0, std::max<std::size_t>(rest.find_first_of(" \n"), 1)), span));
    }

    const std::vector<Line>& Break(float maxWidth)
    {
        _maxWidth = maxWidth;
        _lines.assign(1, {});
        _hasBrokenWord = false;
        for (std::size_t i = 0; i < _pieces.size(); ++i)
        {
            // A word can run through several spans, so its whole width is weighed at its first
            // piece, and the wrap comes before the word rather than at a tag inside it.
            const bool startsWord = _pieces[i].IsWord() && (i == 0 || !_pieces[i - 1].IsWord());
            if (startsWord && !HasRoomFor(WordWidth(i)))
                Wrap();

            if (_pieces[i].Utf8 == "\n")
                _lines.emplace_back();
            else if (_pieces[i].IsWord() && _lines.back().WidthInEms + _pieces[i].WidthInEms > maxWidth)
                AppendByLetters(_pieces[i]);
            else
                Append(_pieces[i]);
        }
        return _lines;
    }

    bool HasBrokenWord() const { return _hasBrokenWord; }

private:
    Piece Measure(std::string_view utf8, const MarkupSpan& span) const
    {
        return {utf8, &span, utf8 == "\n" ? 0 : _fonts.Width(utf8, _weight) * span.Scale};
    }

    float WordWidth(std::size_t first) const
    {
        float width = 0;
        for (std::size_t i = first; i < _pieces.size() && _pieces[i].IsWord(); ++i)
            width += _pieces[i].WidthInEms;
        return width;
    }

    bool HasRoomFor(float width) const
    {
        // An empty line has room for anything, since wrapping again would only leave a blank line
        // behind.
        return _lines.back().Pieces.empty() || _lines.back().WidthInEms + width <= _maxWidth;
    }

    void Append(const Piece& piece)
    {
        _lines.back().Pieces.push_back(piece);
        _lines.back().WidthInEms += piece.WidthInEms;
    }

    void AppendByLetters(const Piece& word)
    {
        _hasBrokenWord = true;
        for (std::size_t begin = 0, end = 1; begin < word.Utf8.size(); begin = end++)
        {
            // Continuation bytes stay with their lead byte, so that no character is cut in two.
            while (end < word.Utf8.size() && (word.Utf8[end] & 0xC0) == 0x80)
                ++end;
            const Piece letter = Measure(word.Utf8.substr(begin, end - begin), *word.Span);
            if (!HasRoomFor(letter.WidthInEms))
                Wrap();
            Append(letter);
        }
    }

    void Wrap()
    {
        // Spaces before the break are dropped, or they would count in the width and pull a centred
        // line to the left.
        for (Line& line = _lines.back(); !line.Pieces.empty() && !line.Pieces.back().IsWord(); line.Pieces.pop_back())
            line.WidthInEms -= line.Pieces.back().WidthInEms;
        _lines.emplace_back();
    }

    EFontWeight _weight;
    const IFontMetrics& _fonts;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    float _maxWidth = 0;
    bool _hasBrokenWord = false;
};

float LargestScale(const Line& line)
{
    // An empty line keeps the full height, while one whose text is all at 50% is half as high.
    float scale = line.Pieces.empty() ? 1 : 0;
    for (const Piece& piece : line.Pieces)
        scale = std::max(scale, piece.Span->Scale);
    return scale;
}

Vec2 SizeInEms(const std::vector<Line>& lines)
{
    Vec2 size{};
    for (const Line& line : lines)
        size = {std::max(size.x, line.WidthInEms), size.y + LargestScale(line) * LINE_HEIGHT};
    return size;
}

// Neighbouring pieces of one span become one run.
void AppendRuns(const Line& line, Vec2 origin, float size, EFontWeight weight, std::vector<TextRun>& runs)
{
    const MarkupSpan* span = nullptr;
    for (const Piece& piece : line.Pieces)
    {
        if (piece.Span != span)
            runs.push_back({{}, size * piece.Span->Scale, weight, piece.Span->TagColor, origin});
        span = piece.Span;
        runs.back().Utf8 += piece.Utf8;
        runs.back().Width += piece.WidthInEms * size;
        origin.x += piece.WidthInEms * size;
    }
}

// Capitals are centred in their line, which is what looks centred on a button.
std::vector<TextRun> PlaceLines(const std::vector<Line>& lines, float size, const TextStyle& style, Vec2 box,
                                float capHeight)
{
    const float height = SizeInEms(lines).y * size;
    // y grows upwards. With a box 100 high, text 40 high and an alignment of 0.5, the top is at 30
    // + 40 = 70.
    float top = (box.y - height) * style.Alignment.y + height;
    std::vector<TextRun> runs;
    for (const Line& line : lines)
    {
        const float lineSize = size * LargestScale(line);
        // For a line size of 20 and capitals of 0.7, the baseline is 19 below the top, which
        // leaves 5 of the 24 free above the capitals and 5 below.
        const Vec2 origin{(box.x - line.WidthInEms * size) * style.Alignment.x,
                          top - lineSize * (LINE_HEIGHT + capHeight) / 2};
        AppendRuns(line, origin, size, style.Weight, runs);
        top -= lineSize * LINE_HEIGHT;
    }
    return runs;
}
}

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, const IFontMetrics& fonts)
{
    const std::vector<MarkupSpan> spans = ParseMarkup(markup);
    LineBreaker breaker(spans, style.Weight, fonts);
    const Vec2 room = box + TOLERANCE;
    const float minSize = style.MinSize > 0 ? style.MinSize : style.Size;

    // A size of 36 with a minimum of 34.5 tries 36, 35 and 34.5; with no minimum, the first try is
    // also the last.
    for (float size = style.Size;; size = std::max(size - 1, minSize))
    {
        const std::vector<Line>& lines = breaker.Break(style.IsWrapping ? room.x / size : INFINITY);
        const Vec2 extent = SizeInEms(lines) * size;
        // A broken word counts as not fitting, so smaller sizes are tried before a break is
        // accepted.
        const bool fits = extent.x <= room.x && extent.y <= room.y && !breaker.HasBrokenWord();
        if (fits || size <= minSize)
            return {PlaceLines(lines, size, style, box, fonts.CapHeight()), extent, fits};
    }
}
}
