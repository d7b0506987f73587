/*
 * Loads the locales and the configuration files into one Content, then has the result checked
 * before handing it out. ConfigReader adds the game's own types to the general JSON reader: ids
 * become pointers to entries read earlier, text keys are looked up in the English locale, and
 * pictures are checked against the assets folder. Every value passes through its Read, which notes
 * the value's place in the file. ConfigChecks later uses these places to report faults, so reading
 * must be finished before the checks run.
 */
#include "Game/Configs/Loading/Content.h"

#include "Game/Configs/Loading/ConfigChecks.h"
#include "Game/Configs/Loading/JsonReader.h"
#include "Game/Configs/Loading/LocaleFiles.h"
#include "Game/Configs/Loading/PictureFiles.h"
#include "Game/Configs/Loading/ValuePlaces.h"
#include "Game/Configs/Offers/ConfigFastOfferKinds.h"

namespace Game::inline Configs
{
namespace
{
// Reads the configuration files, resolving their ids and making sure that their texts and pictures exist.
class ConfigReader : public JsonReaderBase<ConfigReader>
{
public:
    ConfigReader(const ConfigsCtx& configs, const Engine::Locale& english, const std::string& assetsFolder,
                 const std::string& configFolder)
        : _configs(configs), _english(english), _assetsFolder(assetsFolder), _configFolder(configFolder)
    {
    }

    template <typename T>
    void ReadFile(const char* name, T& value)
    {
        Read(JsonNode::Load(_configFolder + '/' + name), value);
    }

    // Hides the base Read, which also sends nested values back here. The place is noted first,
    // then a Convert overload takes the value if one fits its type, and otherwise the base handles
    // it. Values must not move afterwards, as the place belongs to the value where it stands.
    template <typename T>
    void Read(const JsonNode& node, T& value)
    {
        _places.Add(value, node.Place());
        if constexpr (requires { this->Convert(node, value); })
            Convert(node, value);
        else
            JsonReaderBase::Read(node, value);
    }

    // The answer may depend on fields of the same record, so whatever IsDetailTrait() and
    // HasEffect2 rest on must come earlier in the record's description than the fields decided
    // here. An optional field that is given is still read; one that is left out keeps its default.
    template <typename Record>
    bool IsRequired([[maybe_unused]] const Record& record, [[maybe_unused]] std::string_view field) const
    {
        if constexpr (std::is_base_of_v<ConfigTraitBonus, Record>)
            return field != "DetailId" || record.IsDetailTrait();
        else if constexpr (std::is_same_v<ConfigNeedOption, Record>)
            return !field.starts_with("Effect2") || record.HasEffect2;
        else
            return true;
    }

    const ValuePlaces& Places() const { return _places; }

private:
    // Turns a failed lookup into a fault at the id itself, so the pointers set through it are
    // never null.
    template <typename Asset>
    static const Asset* Found(const Asset* asset, const JsonNode& id, const std::string& kind)
    {
        if (!asset)
            id.Fail("there is no " + kind + " \"" + id.AsString() + '"');
        return asset;
    }

    void Convert(const JsonNode& node, const ConfigDetailId*& detail)
    {
        detail = Found(_configs.FindDetailId(node.AsString()), node, "detail");
    }

    void Convert(const JsonNode& node, const ConfigIconId*& icon)
    {
        icon = Found(_configs.FindIconId(node.AsString()), node, "side icon");
    }

    void Convert(const JsonNode& node, const ConfigFastOffer*& offer)
    {
        offer = Found(_configs.FindOffer(node.AsString()), node, "offer");
    }

    void Convert(const JsonNode& node, Engine::LocalizedString& text)
    {
        text.Entry = node.AsString();
        if (!_english.Texts.contains(text.Entry))
            node.Fail("there is no text \"" + text.Entry + '"');
    }

    void Convert(const JsonNode& node, Engine::Sprite& sprite)
    {
        CheckPicture(_assetsFolder, node.AsString(), node.Place());
        sprite = Engine::Sprite(node.AsString());
    }

    void Convert(const JsonNode& node, ConfigDetailId& detail) { Read(node, detail.Raw); }

    void Convert(const JsonNode& node, std::vector<ConfigArea>& areas)
    {
        // The file starts with area 1.
        areas.emplace_back();
        // Appends because reading the list in the ordinary way would clear the blank entry. Area 1
        // thus lands at index 1, though a fault in it is reported under the file's own index, [0].
        AppendItems(node, areas);
    }

    // Reads the definition of an offer, while the overload for a plain pointer resolves a
    // reference to one by its id.
    void Convert(const JsonNode& node, std::unique_ptr<ConfigFastOffer>& offer)
    {
        const std::string kind = node.Field("Kind").AsString();
        if (kind == "Simple")
            offer = ReadOffer<ConfigFastOfferSimple>(node);
        else if (kind == "Details")
            offer = ReadOffer<ConfigFastOfferDetails>(node);
        else if (kind == "Orders")
            offer = ReadOffer<ConfigFastOfferOrders>(node);
        else if (kind == "TempTrait")
            offer = ReadOffer<ConfigFastOfferTempTrait>(node);
        else
            node.Field("Kind").Fail("must be one of Simple, Details, Orders, TempTrait");
    }

    // The concrete type is needed here, since the fields come from the description of the static
    // type. "Kind" is no field of the record, so it has to be passed as a known key or it would be
    // refused.
    template <typename Offer>
    std::unique_ptr<Offer> ReadOffer(const JsonNode& node)
    {
        auto offer = std::make_unique<Offer>();
        ReadRecord(node, *offer, {"Kind"});
        return offer;
    }

    const ConfigsCtx& _configs;
    // Refers to the first entry of the loaded locales, so that list must not grow while the reader
    // is in use.
    const Engine::Locale& _english;
    std::string _assetsFolder;
    std::string _configFolder;
    ValuePlaces _places;
};
}

Content LoadContent(const std::string& assetsFolder)
{
    return LoadContent(assetsFolder, assetsFolder + "/config");
}

Content LoadContent(const std::string& assetsFolder, const std::string& configFolder)
{
    Content content;
    content.Locales = LoadLocales(assetsFolder + "/locales");

    ConfigsCtx& configs = content.Configs;
    // Icon ids come from the code and not from a file, and must be in place before an offer names
    // one.
    for (const char* id : ConfigIconId::KNOWN_IDS)
        configs.AllIconIds.emplace_back().Id = id;

    // What is referred to comes first.
    ConfigReader reader(configs, content.Locales.front(), assetsFolder, configFolder);
    // Details and offers precede the areas, which point to both. These two lists must not be
    // changed once something points into them.
    reader.ReadFile("details.json", configs.AllDetailIds);
    reader.ReadFile("offers.json", configs.AllOffers);
    reader.ReadFile("areas.json", configs.Areas);
    reader.ReadFile("orders.json", configs.Orders);
    reader.ReadFile("needs.json", configs.Needs);
    reader.ReadFile("storage.json", configs.Storage);
    reader.ReadFile("cars.json", configs.Cars);
    reader.ReadFile("techs.json", configs.Techs);
    reader.ReadFile("staff.json", configs.Staff);
    reader.ReadFile("fast_offers.json", configs.FastOffers);
    reader.ReadFile("washing.json", configs.Washing);
    reader.ReadFile("ux.json", configs.Ux);

    // The checks run on the same object that was read, since the noted places belong to its
    // values.
    ConfigChecks(configs, reader.Places()).Run();
    return content;
}
}
