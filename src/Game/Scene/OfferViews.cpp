/*
 * Builds the offer icons at the right edge and one dialog for each entry in LOOKS, as node trees
 * with a UI component on top. A Look ties an icon id to a picture and a colour, and both the side
 * icon and the dialog of a kind are made from it, so they match. Every dialog takes the same path:
 * AddOfferDialog lays out the frame, OfferBase adds the buttons and the parts common to all kinds,
 * and the build function adds what is special and attaches the screen component last. Components
 * keep references to nodes built before them, so the tree has to come first.
 */
#include "Game/Scene/OfferViews.h"

#include "Game/Scene/Frames.h"
#include "Game/Scene/OrderCard.h"
#include "Game/Scene/TraitArt.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTimerIcon.h"
#include "Game/UI/Icons/UiIconsRightPanel.h"

#include <algorithm>

namespace Game::inline Scene
{
using namespace Theme;

namespace
{
using EMode = UiHorizontalAligner::EMode;

// A kind of offer: its icon id, which also names its picture, and its colour.
struct Look
{
    // Compared with the ids in the configs and used to make the picture's path, so changing it
    // changes both.
    std::string_view Id;
    EButtonColor Color;
};

// The order of LOOKS matters as well as its contents: the check below compares it with KNOWN_IDS
// element by element. A new id there stops the build until a look is added at the same position.
constexpr Look GIFT{"gift", EButtonColor::Violet};
constexpr Look DETAILS{"details", EButtonColor::Blue};
constexpr Look ORDERS{"orders", EButtonColor::Amber};
constexpr Look BOOST{ConfigIconId::TIMER_ID, EButtonColor::Teal};
constexpr std::array LOOKS{GIFT, DETAILS, ORDERS, BOOST};
static_assert(std::ranges::equal(LOOKS, ConfigIconId::KNOWN_IDS, {}, &Look::Id));

// With the space, an icon takes 124 + 12 = 136 of height. The check below makes sure that the
// largest stack still fits between the panels when the canvas is 1.6 times as high as it is wide.
constexpr Engine::Vec2 ICON_SIZE{128, 124};
constexpr float ICON_SPACE = 12;
constexpr float ICON_SLIDE_SECS = 0.3f;
constexpr float ICONS_TOP = TOP_PANEL_HEIGHT + NEEDS_PANEL_HEIGHT;
static_assert(ICONS_TOP + ConfigArea::MAX_FAST_OFFERS * (ICON_SIZE.y + ICON_SPACE) + BOT_PANEL_HEIGHT <=
              CANVAS_WIDTH * 16 / 10);

// Less the padding on both sides, 960 - 2 * 24 = 912 is left for the note and the content.
constexpr float DIALOG_WIDTH = 960;
constexpr float DIALOG_PADDING = 24;
constexpr float PICTURE_TOP = 70;
constexpr float PICTURE_SIZE = 460;
constexpr float NOTE_HEIGHT = 56;
constexpr float REWARDS_HEIGHT = 116;
constexpr Engine::Vec2 BUTTON_SIZE{620, 140};
constexpr float BUTTON_MARGIN = 48;

// A chip and its space take 144 + 8 = 152, so the 912 inside the dialog hold six at the most. The
// check below fails if more kinds are allowed than that.
constexpr Engine::Vec2 CHIP_SIZE{144, 84};
constexpr float CHIP_SPACE = 8;

// A bundle may hold every kind that an area has.
static_assert(ConfigStorage::MAX_DETAIL_KINDS * (CHIP_SIZE.x + CHIP_SPACE) <= DIALOG_WIDTH - 2 * DIALOG_PADDING);

constexpr float OPTION_RIM = 12;
// The rim is counted twice, above and below, so that the card inside keeps its full preview
// height: 216 + 2 * 12 = 240.
constexpr float OPTION_HEIGHT = ORDER_PREVIEW_HEIGHT + 2 * OPTION_RIM;

Engine::Sprite Picture(const Look& look)
{
    // For the id "gift" this asks for the art "offers/gift", so a picture has to be named exactly
    // as its id.
    return Art("offers/" + std::string(look.Id));
}

// The stack moves the outer node, the appearing and the press scale the middle one, and the shake turns the button.
UiIcon::Refs AddIconBody(Node& holder, const Look& look)
{
    // Three nested nodes are needed because stack, scale and shake would overwrite each other's
    // transform if they shared one.
    Node& main = holder.AddChild("OfferIcon", Placement::At(Anchor::TOP_RIGHT, {}, ICON_SIZE));
    Node& scaled = main.AddChild("Scaled");
    UiButton& button = AddButton(scaled, std::string(look.Id), Placement::Fill(), look.Color);
    AddIcon(FaceOf(button), Placement::Fill(Insets::All(10)), Picture(look));
    // MainRt is what the caller attaches the icon component to, so it must stay the outermost of
    // the three nodes.
    return {.Button = button, .MainRt = main, .Anim = {.Rt = scaled, .ShakeRt = button.GetNode()}};
}

// Picks the component by id. The boost look uses TIMER_ID and gets a countdown; the other looks
// get a plain UiIcon. Both come back as UiIcon, so the panel treats them alike.
UiIcon& AddSideIcon(Node& holder, const Look& look)
{
    const UiIcon::Refs body = AddIconBody(holder, look);
    if (look.Id != ConfigIconId::TIMER_ID)
        return body.MainRt.Add<UiIcon>(body);

    // The plate hangs from the button's node and so shakes and scales with it. It reaches 6 below
    // the button's lower edge, and its radius of 21 is half its height, which makes the ends
    // round.
    Node& timer = AddPlate(body.Button.GetNode(), Placement::At(Anchor::BOTTOM, {0, -6}, {116, 42}), NAVY, 21);
    return body.MainRt.Add<UiFastOfferTimerIcon>(
        {.Base = body, .TimerGO = timer, .TimerText = AddLabel(timer, Placement::Fill(), {.Size = 30})});
}

// An offer's dialog: from the top its name, its picture, a note, what the player gets, and the button.
struct OfferDialog
{
    // The picture's node below is the one with the rays, not the icon on them, so whatever is
    // added to it lies over both.
    Dialog Frame;
    Node& Picture;
    Engine::Text& Note;
    Node& Content;
};

// Adds up the height from top to bottom, so a caller gives only the height of its content. For the
// gift dialog the note starts at 70 + 460 = 530 and the content at 586 + GAP, and the height is
// 586 + GAP + 116 + 140 + 2 * 48 = 938 + GAP. A smaller picture moves everything below it up.
OfferDialog AddOfferDialog(Node& layer, const std::string& name, const Look& look, float contentHeight,
                           float pictureSize = PICTURE_SIZE)
{
    const float noteTop = PICTURE_TOP + pictureSize;
    const float contentTop = noteTop + NOTE_HEIGHT + GAP;
    const float height = contentTop + contentHeight + BUTTON_SIZE.y + 2 * BUTTON_MARGIN;
    const Dialog frame = AddDialog(layer, name, {DIALOG_WIDTH, height}, look.Color);

    // Offsets grow upwards, so a place below the top edge needs a negative y.
    const Placement raysPlace = Placement::At(Anchor::TOP, {0, -PICTURE_TOP}, {pictureSize, pictureSize});
    Node& rays = AddImage(frame.Card, raysPlace, Art("ui/rays").Tinted(AMBER.WithAlpha(0.45f))).GetNode();
    // The inset leaves the rays visible around the picture: 460 / 7 is about 66 on each side,
    // which makes the picture about 329 wide.
    AddIcon(rays, Placement::Fill(Insets::All(pictureSize / 7)), Picture(look));

    const auto strip = [](float top, float stripHeight) {
        return Placement::Top(stripHeight, {.Left = DIALOG_PADDING, .Top = top, .Right = DIALOG_PADDING});
    };
    return {frame, rays, AddLabel(frame.Card, strip(noteTop, NOTE_HEIGHT), {.Size = 38, .Color = SLATE}),
            frame.Card.AddChild("Content", strip(contentTop, contentHeight))};
}

// A button's face, with a picture on the left and a caption in the rest.
void AddBadgedCaption(Node& face, const Engine::Sprite& picture, const std::string& entry)
{
    AddIcon(face, Placement::At(Anchor::LEFT, {44, 0}, {80, 80}), picture);
    AddLabel(face, Placement::Fill({.Left = 136, .Right = 36}), {.Size = 44}, entry);
}

UiAdButton& AddAdButton(Node& card, const Placement& place)
{
    // Built from a bare body, because the component must be a UiAdButton and needs its parts
    // first. The caption and the spinner are siblings on the face, so either can be hidden without
    // the other.
    Engine::Image& image = AddButtonBody(card, "Ad", place, EButtonColor::Violet);
    Node& body = FaceOf(image).AddChild("Body");
    AddBadgedCaption(body, Art("icons/ad"), "offers.watch_ad");
    Node& spinner = AddIcon(FaceOf(image), Placement::Centered({76, 76}), Art("icons/spinner")).GetNode();
    // The shake takes the first child of the body, which is the ad picture since AddBadgedCaption
    // adds it before the label. Swapping those two would shake the text instead.
    auto& button = image.GetNode().Add<UiAdButton>({.Image = image,
                                                    .WithShakeAnim = true,
                                                    .BodyGO = body,
                                                    .LoadingGO = spinner,
                                                    .ShakeAnim = {*body.Children().front()}});
    AddPressFeedback(button);
    return button;
}

// The three buttons share one place. They start hidden, and a screen shows the one that fits its offer.
UiFastOfferScreenBase::Refs OfferBase(const OfferDialog& dialog, const std::string& giftEntry = "offers.take_gift")
{
    // Makes the parts that all four dialogs hand to their screens. The caller may still add to the
    // result before it attaches the screen, as the gift dialog does with its reward blocks.
    Node& card = dialog.Frame.Card;
    const Placement place = Placement::At(Anchor::BOTTOM, {0, BUTTON_MARGIN}, BUTTON_SIZE);
    UiButton& gift = AddButton(card, "Take", place, EButtonColor::Green);
    AddCaption(gift, giftEntry, WHITE, 44);

    UiButtonExt& purchase = AddButtonExt(card, "Purchase", place, EButtonColor::Green);
    // The word ends at 47% of the face and is aligned right, while the price starts at 50% and is
    // aligned left. They meet near the middle however long either one gets.
    AddLabel(FaceOf(purchase), Placement::Between({0, 0}, {0.47f, 1}), {.Size = 44, .Alignment = Anchor::RIGHT},
             "offers.buy");
    const Price price = AddPrice(FaceOf(purchase), Placement::Between({0.5f, 0}, {1, 1}), Art("icons/coin"),
                                 {.Size = 44, .Alignment = Anchor::LEFT});

    UiAdButton& ad = AddAdButton(card, place);
    // The list's type is spelled out because the three pointers have different types, from which
    // it could not be deduced.
    for (UiButton* button : std::initializer_list<UiButton*>{&gift, &purchase, &ad})
        button->GetNode().SetActive(false);

    return {.Base = ScreenBase(dialog.Frame.Root),
            .RewardsAligner = AddRow(dialog.Content, Placement::Fill(), EMode::Middle, CHIP_SPACE),
            .PrefDetailItem = [](Node& row) -> UiDetailItem& { return AddDetailChip(row, CHIP_SIZE); },
            .GiftBtn = gift,
            .PurchaseBtn = purchase,
            .PurchaseCostText = price.Amount,
            .PurchaseCostAligner = price.Row,
            .AdBtn = &ad,
            .NameText = dialog.Frame.Title,
            .CloseBtns = {&AddCloseButton(dialog.Frame)}};
}

// A large chip with a picture and a short text.
struct Tag
{
    Node& Plate;
    Engine::Image& Icon;
    Engine::Text& Text;
};

// The offset x is counted from the parent's middle. At -180 and 180 two tags of 340 span -350 to
// -10 and 10 to 350, which leaves 20 between them.
Tag AddTag(Node& parent, const std::string& name, float x, const Engine::Sprite& icon)
{
    Node& plate = AddPlate(parent, Placement::Centered({340, REWARDS_HEIGHT}, {x, 0}), SAND, 28);
    plate.Name = name;
    return {plate, AddIcon(plate, Placement::At(Anchor::LEFT, {24, 0}, {84, 84}), icon),
            AddLabel(plate, Placement::Fill({.Left = 116, .Right = 20}), {.Size = 56, .Color = INK})};
}

UiFastOfferScreenBase::RewardBlock AddRewardBlock(UiHorizontalAligner& row, const std::string& name,
                                                  const Engine::Sprite& currency)
{
    const Tag tag = AddTag(row.GetNode(), name, 0, currency);
    // Plate and Text are references, so these are the addresses of the node and the text
    // themselves and stay good after the local tag is gone.
    return {&tag.Plate, &tag.Text};
}

void BuildGiftScreen(Node& layer)
{
    const OfferDialog dialog = AddOfferDialog(layer, "GiftOfferScreen", GIFT, REWARDS_HEIGHT);
    dialog.Note.SetLocalized({"offers.gift_note"});
    // Not const, unlike in the details dialog, because the two reward blocks are filled in before
    // it is moved into the screen. The other dialogs leave those blocks unset.
    UiFastOfferScreenBase::Refs base = OfferBase(dialog);
    base.RewardMs = AddRewardBlock(base.RewardsAligner, "Coins", Art("icons/coin"));
    base.RewardMh = AddRewardBlock(base.RewardsAligner, "Gems", Art("icons/gem"));
    dialog.Frame.Root.Add<UiFastOfferSimpleScreen>(std::move(base));
}

void BuildDetailsScreen(Node& layer)
{
    const OfferDialog dialog = AddOfferDialog(layer, "DetailsOfferScreen", DETAILS, REWARDS_HEIGHT);
    dialog.Note.SetLocalized({"offers.details_note"});
    Node& sticker = AddPlate(dialog.Picture, Placement::At(Anchor::BOTTOM, {0, 16}, {400, 76}), CORAL_INK, 38);
    const UiFastOfferScreenBase::Refs base = OfferBase(dialog);
    // OfferBase has just hidden all three buttons, so the one for buying is shown again here and
    // is visible from the start.
    base.PurchaseBtn.GetNode().SetActive(true);
    dialog.Frame.Root.Add<UiFastOfferDetailsScreen>(
        {.Base = base,
         .DiscountLocStr = {"offers.discount"},
         .DiscountText = AddLabel(sticker, Placement::Fill({.Left = 20, .Right = 20}), {.Size = 42})});
}

// The layers go from back to front: the rim, the green highlight, the card and the ad mark. The
// card is inset by OPTION_RIM, so the highlight shows as a frame 12 wide around it. Presses that
// miss the card's own buttons pass through it, which lets the whole option act as one button.
UiFastOfferOrdersScreen::Option AddOption(Node& content, const std::string& name, const Placement& place)
{
    Node& option = content.AddChild(name, place);
    auto& rim = option.Add<Engine::Image>(Rounded(SAND, 40));
    Node& highlight = AddPlate(option, Placement::Fill(), GREEN, 40);
    highlight.Name = "Selected";
    UiOrderItem& card = AddOrderCard(option, Placement::Fill(Insets::All(OPTION_RIM)));

    Node& adMark = AddPlate(option, Placement::At(Anchor::TOP_LEFT, {-10, 22}, {88, 64}), VIOLET, 22);
    adMark.Name = "AdMark";
    AddIcon(adMark, Placement::Fill(Insets::All(10)), Art("icons/ad"));
    return {.Item = card, .Btn = option.Add<UiButton>({.Image = rim}), .HlGO = highlight, .AdGO = adMark};
}

void BuildOrdersScreen(Node& layer)
{
    // One option is held to the top of the content and the other to the bottom, so the MARGIN in
    // the height becomes the gap between them. The picture is 340 instead of 460 to make room for
    // the two cards.
    const OfferDialog dialog = AddOfferDialog(layer, "OrdersOfferScreen", ORDERS, 2 * OPTION_HEIGHT + MARGIN, 340);
    dialog.Note.SetLocalized({"offers.orders_note"});
    // The initializers run in the order written, so the rewards' row from OfferBase enters the
    // content before the options and lies beneath them.
    dialog.Frame.Root.Add<UiFastOfferOrdersScreen>(
        {.Base = OfferBase(dialog, "offers.take_order"),
         .Option1 = AddOption(dialog.Content, "Option1", Placement::Top(OPTION_HEIGHT)),
         .Option2 = AddOption(dialog.Content, "Option2", Placement::Bottom(OPTION_HEIGHT))});
}

void BuildBoostScreen(Node& layer)
{
    const OfferDialog dialog = AddOfferDialog(layer, "BoostOfferScreen", BOOST, REWARDS_HEIGHT);
    dialog.Note.SetLocalized({"offers.boost_note"});
    // The picture stays empty here. The screen receives both this icon and TraitArt, which gives
    // the sprite for a trait.
    const Tag effect = AddTag(dialog.Content, "Effect", -180, {});
    const Tag duration = AddTag(dialog.Content, "Duration", 180, Art("icons/clock"));
    dialog.Frame.Root.Add<UiFastOfferTempTraitScreen>({.Base = OfferBase(dialog),
                                                       .GetTraitSprite = TraitArt,
                                                       .TraitImg = effect.Icon,
                                                       .ValueText = effect.Text,
                                                       .DurationText = duration.Text});
}
}

void BuildOfferIcons(Node& layer, const ConfigsCtx& configs)
{
    std::vector<UiIconsPanel::IconDesc> descs;
    // The result of FindIconId is dereferenced at once, so the configs must hold every id in
    // LOOKS. The builder captures its look by value and does not depend on the loop's variable.
    for (const Look& look : LOOKS)
        descs.push_back(
            {*configs.FindIconId(look.Id), [look](Node& holder) -> UiIcon& { return AddSideIcon(holder, look); }});

    // Half a space goes above the first icon. A stack of n icons then fits the n * (124 + 12) of
    // the height check, with the other half left below the last.
    Node& panel = layer.AddChild("OfferIcons", Placement::Fill({.Top = ICONS_TOP + ICON_SPACE / 2, .Right = MARGIN}));
    panel.Add<UiIconsRightPanel>({.Base = PanelBase(panel),
                                  .Descs = std::move(descs),
                                  .HolderRt = panel,
                                  .Animator = {.Side = -1, .SpaceBetween = ICON_SPACE, .MoveDur = ICON_SLIDE_SECS}});
}

void BuildOfferScreens(Node& layer)
{
    BuildGiftScreen(layer);
    BuildDetailsScreen(layer);
    BuildOrdersScreen(layer);
    BuildBoostScreen(layer);
}
}
