/*
 * Builds the dialog about the current area: two pictures side by side, then a progress bar, a
 * plate of notes and an action strip beneath them. BuildAreaScreen makes the frame with AddDialog,
 * hangs the pieces on a content node and hands references to them to a UiAreaScreen. The bar and
 * the notes are placed by one chain of constants, so a change to a height above them shifts them
 * too. States that exclude each other, such as a next area and a last one, are built together and
 * overlap, and each goes to UiAreaScreen as a node of its own.
 */
#include "Game/Scene/AreaScreen.h"

#include "Game/Scene/Frames.h"
#include "Game/UI/Area/UiAreaScreen.h"

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
using EMode = UiHorizontalAligner::EMode;

constexpr Engine::Vec2 DIALOG_SIZE{980, 1260};
// Left, top, right and bottom. Across, 980 - 72 = 908 is left, so two pictures of 440 stand 28
// apart; down, 1260 - 152 = 1108 is left.
constexpr Insets PADDING{36, 100, 36, 52};
constexpr float CAPTION_HEIGHT = 56;
constexpr Engine::Vec2 PICTURE_SIZE{440, 330};
constexpr float PROGRESS_TOP = CAPTION_HEIGHT + PICTURE_SIZE.y + 28;
constexpr float BAR_HEIGHT = 64;
// The progress caption starts at 56 + 330 + 28 = 414 and the notes at 414 + 56 + 64 + 36 = 570.
// The notes end at 874, and the action strip, measured from the bottom, starts at 1108 - 200 =
// 908, so 34 is all the room there is to grow.
constexpr float NOTES_TOP = PROGRESS_TOP + CAPTION_HEIGHT + BAR_HEIGHT + 36;
constexpr float NOTES_HEIGHT = 304;
constexpr float ACTION_HEIGHT = 200;

constexpr Font CAPTION_FONT{.Size = 36, .Color = SLATE};

Font Prose(float size, Engine::Vec2 alignment, Color color = INK)
{
    return {
        .Size = size, .Color = color, .Alignment = alignment, .IsWrapping = true, .Weight = Engine::EFontWeight::Bold};
}

Placement PicturePlace(Engine::Vec2 corner)
{
    // Y points up, so the negative offset lowers the picture from its top corner to below the
    // caption.
    return Placement::At(corner, {0, -CAPTION_HEIGHT}, PICTURE_SIZE);
}

void AddPictureCaption(Node& parent, Engine::Vec2 corner, const std::string& entry)
{
    AddLabel(parent, Placement::At(corner, {0, 6}, {PICTURE_SIZE.x, CAPTION_HEIGHT}), CAPTION_FONT, entry);
}

Node& AddNotesPlate(Node& parent)
{
    return AddPlate(parent, Placement::Top(NOTES_HEIGHT, {.Top = NOTES_TOP}), SAND, 28);
}

void AddNote(Node& plate, const Placement& place, const Engine::Sprite& icon, const std::string& entry)
{
    Node& note = plate.AddChild("Note", place);
    AddIcon(note, Placement::Left(72, {.Left = 28}), icon);
    AddLabel(note, Placement::Fill({.Left = 124, .Right = 24}), Prose(34, Anchor::LEFT), entry);
}

// The way to the next area's picture, and what moving there costs and keeps.
Node& AddNextArea(Node& parent)
{
    Node& next = parent.AddChild("NextArea");
    AddPictureCaption(next, Anchor::TOP_RIGHT, "area.next");
    const Engine::Vec2 discSize{96, 96};
    // Centres the disc on the height of the pictures: 56 + (330 - 96) / 2 = 173 down to its top,
    // which puts its middle at 221, as is theirs.
    const Engine::Vec2 discOffset{0, -CAPTION_HEIGHT - (PICTURE_SIZE.y - discSize.y) / 2};
    Node& rim = AddPlate(next, Placement::At(Anchor::TOP, discOffset, discSize), CARD, discSize.y / 2);
    Node& disc = AddPlate(rim, Placement::Fill(Insets::All(8)), TEAL, discSize.y / 2);
    AddIcon(disc, Placement::Fill(Insets::All(18)), Art("icons/arrow"));

    Node& notes = AddNotesPlate(next);
    // The two notes and their margins take 16 + 164 + 104 + 16 = 300 of the plate's 304, so a
    // taller note needs a larger NOTES_HEIGHT.
    AddNote(notes, Placement::Top(164, {.Top = 16}), Art("icons/coin"), "area.loses");
    AddNote(notes, Placement::Bottom(104, {.Bottom = 16}), Art("icons/gem"), "area.keeps");
    return next;
}

Node& AddLastArea(Node& parent)
{
    Node& last = parent.AddChild("LastArea");
    AddPictureCaption(last, Anchor::TOP_RIGHT, "area.goal");
    // Takes the same place as NextAreaImg, just as the plate below takes that of the next area's
    // notes.
    AddIcon(last, PicturePlace(Anchor::TOP_RIGHT), Art("areas/finish").Tinted(WHITE.WithAlpha(0.45f)));
    AddLabel(AddNotesPlate(last), Placement::Fill(Insets::All(32)), Prose(40, Anchor::CENTER), "area.last_note");
    return last;
}

Node& AddFinish(Node& card)
{
    // A sibling of the content with the same padding, so either can be hidden without the other.
    Node& finish = card.AddChild("Finish", Placement::Fill(PADDING));
    AddIcon(finish, Placement::Top(690, {.Top = 10}), Art("areas/finish"));
    AddLabel(finish, Placement::Top(110, {.Top = 730}), {.Size = 76, .Color = INK}, "area.finish");
    AddLabel(finish, Placement::Bottom(250, {.Left = 24, .Right = 24}), Prose(44, Anchor::TOP, SLATE),
             "area.finish_note");
    return finish;
}
}

void BuildAreaScreen(Node& layer)
{
    const Dialog dialog = AddDialog(layer, "AreaScreen", DIALOG_SIZE, EButtonColor::Teal);
    dialog.Title.SetLocalized({"area.title"});
    Node& content = dialog.Card.AddChild("Content", Placement::Fill(PADDING));
    AddPictureCaption(content, Anchor::TOP_LEFT, "area.here");

    AddLabel(content, Placement::Top(CAPTION_HEIGHT, {.Top = PROGRESS_TOP - 6}), CAPTION_FONT, "area.progress");
    const Bar bar = AddBar(content, Placement::Top(BAR_HEIGHT, {.Top = PROGRESS_TOP + CAPTION_HEIGHT}), SAND, TEAL);

    Node& action = content.AddChild("Action", Placement::Bottom(ACTION_HEIGHT));
    // The button covers the strip from 40 to 188, over both the row with the lock and the hint, so
    // it is an alternative to them.
    UiButtonExt& relocate =
        AddButtonExt(action, "Relocate", Placement::At(Anchor::BOTTOM, {0, 12}, {720, 148}), EButtonColor::Green);
    UiHorizontalAligner& relocateRow = AddRow(FaceOf(relocate), Placement::Fill(), EMode::Middle, 16);
    UiTextSizer& relocateText = AddRowLabel(relocateRow, {.Size = 46}, "area.relocate");
    AddRowIcon(relocateRow, 60, Art("icons/coin"));

    UiHorizontalAligner& notReadyRow = AddRow(action, Placement::Top(72, {.Top = 16}), EMode::Middle, 16);
    AddRowIcon(notReadyRow, 56, Art("icons/lock"));
    Engine::Text& hint =
        AddLabel(action, Placement::Bottom(104, {.Left = 90, .Right = 90}), Prose(34, Anchor::TOP, SLATE), "area.hint");

    // Braces are evaluated from top to bottom, so both pictures are added before NextArea. Its
    // arrow disc overlaps each of them by 34 and has to come later to lie in front. In the same
    // way the cost joins its row after the coin.
    dialog.Root.Add<UiAreaScreen>({
        .Base = ScreenBase(dialog.Root),
        .ProgressBar = bar.Progress,
        .ProgressText = AddLabel(bar.Progress.GetNode(), Placement::Fill(), {.Size = 38, .Color = INK}),
        .CurrAreaImg = AddIcon(content, PicturePlace(Anchor::TOP_LEFT)),
        .NextAreaImg = AddIcon(content, PicturePlace(Anchor::TOP_RIGHT)),
        .RelocateBtn = relocate,
        .RelocateBtnAligner = relocateRow,
        .RelocateText = relocateText,
        .RelocateCostText = AddRowLabel(relocateRow, {.Size = 46}),
        .NotReadyAligner = notReadyRow,
        .NotReadyText = AddRowLabel(notReadyRow, {.Size = 42, .Color = INK}, "area.not_ready"),
        .HintGO = hint.GetNode(),
        .CloseBtn = AddCloseButton(dialog),
        .NextAreaGO = AddNextArea(content),
        .LastAreaGO = AddLastArea(content),
        .FinishGO = AddFinish(dialog.Card),
        .OngoingGO = content,
    });
}
}
