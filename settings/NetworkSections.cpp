/*
 * Maps a network to INI sections and back: a balance section, a network section with each page's
 * selected line id, and one LINE_n section per line with its name, kind and inputs. Reader and
 * Writer share member names, so TrunkKeys and BranchKeys list each page's keys once for both
 * directions. Reading starts every value from a default and keeps it for a missing or unreadable
 * key. Writing removes the sections of lines that have left the network and rewrites all line
 * sections when needed to keep the network's order. SettingsNetwork joins this with the page
 * sections the trunk and branch pages are kept in.
 */
#include "settings/NetworkSections.h"

#include "resources/ResourceStrings.h"
#include "settings/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace settings {
namespace {

using calc::LineKind;

constexpr const char* kName = "Name";
constexpr const char* kKind = "Kind";
constexpr const char* kLosses = "Losses";
constexpr const char* kRewiringCost = "RewiringCost";
constexpr const char* kTrunkSelected = "TrunkLine";
constexpr const char* kBranchSelected = "BranchLine";
constexpr std::string_view kLinePrefix = "line_"; // folded

struct KindName {
    LineKind kind;
    const char* name;
};
// Kind texts as written to Kind keys; ReadKind compares them folded, so their letter case does not
// matter when read.
constexpr KindName kKinds[] = {{LineKind::Trunk, "Trunk"},
                               {LineKind::Branches, "Branches"},
                               {LineKind::Lighting, "Lighting"},
                               {LineKind::Manual, "Manual"}};

// The id of a line section's name, or 0 for any other section.
int LineId(const std::string& section) {
    const std::string folded = ini::FoldCase(section);
    // The size test also refuses a bare "LINE_", so first points at least one character into the
    // number.
    if (folded.size() <= kLinePrefix.size() || folded.compare(0, kLinePrefix.size(), kLinePrefix))
        return 0;
    const char* first = folded.data() + kLinePrefix.size();
    const char* last = folded.data() + folded.size();
    int id = 0;
    const auto [end, ec] = std::from_chars(first, last, id);
    // Accepts only a positive decimal number with no leading zero that fills the rest of the name:
    // LINE_12 gives 12, but LINE_012, LINE_0, LINE_3a, LINE_-1 and a number beyond the int range
    // give 0.
    return ec == std::errc() && end == last && id > 0 && *first != '0' ? id : 0;
}

// Reads a key into a value in place; the value it holds is the default.
class Reader {
public:
    // The document and the separator are held by reference and the section by copy, so a Reader
    // must not outlive the first two.
    Reader(const ini::Document& doc, std::string section, const std::string& separator)
        : doc_(doc), section_(std::move(section)), separator_(separator) {}

    // Unlike the read calls, Has tells whether the key exists at all, with no default to fall back
    // on.
    bool Has(const char* key) const { return doc_.Get(section_, key).has_value(); }
    std::string Text(const char* key, const std::string& def) const {
        return doc_.ReadString(section_, key, def);
    }
    std::int64_t Whole(const char* key, std::int64_t def) const {
        return doc_.ReadInteger(section_, key, def);
    }
    double Decimal(const char* key, double def) const {
        return doc_.ReadFloat(section_, key, def, separator_);
    }
    bool Flag(const char* key, bool def) const { return doc_.ReadBool(section_, key, def); }

    // An empty material text keeps the default.
    void Material(const char* key, std::string& text) const {
        std::string read = Text(key, "");
        if (!read.empty())
            text = std::move(read);
    }
    // Each Field overload passes the value it already holds as the default, so a missing or
    // unreadable key leaves it unchanged: a temperature of 20 with no Temperature key stays 20.
    void Field(const char* key, calc::WholeNumber& n) const { n = Whole(key, n.value); }
    void Field(const char* key, double& value) const { value = Decimal(key, value); }
    void Field(const char* key, bool& value) const { value = Flag(key, value); }

private:
    const ini::Document& doc_;
    std::string section_;
    const std::string& separator_;
};

// Mirrors Reader's member names with value arguments, so the same key-list templates compile for
// writing.
class Writer {
public:
    Writer(ini::Document& doc, std::string section, const calc::NumberFormat& fmt)
        : doc_(doc), section_(std::move(section)), fmt_(fmt) {}

    void Text(const char* key, const std::string& value) {
        doc_.WriteString(section_, key, ini::Storable(value));
    }
    void Whole(const char* key, std::int64_t value) { doc_.WriteInteger(section_, key, value); }
    void Decimal(const char* key, double value) {
        // Decimals are written in the number format fmt rather than through WriteFloat-style
        // defaults, matching the separator that reading is given.
        doc_.WriteString(section_, key, calc::FormatGeneral(value, fmt_));
    }
    void Flag(const char* key, bool value) { doc_.WriteBool(section_, key, value); }

    void Material(const char* key, const std::string& text) { Text(key, text); }
    void Field(const char* key, const calc::WholeNumber& n) { Whole(key, n.value); }
    void Field(const char* key, double value) { Decimal(key, value); }
    void Field(const char* key, bool value) { Flag(key, value); }

private:
    ini::Document& doc_;
    std::string section_;
    const calc::NumberFormat& fmt_;
};

// The keys of the page sections, the same for a line of its page, in their
// order; one list serves reading (Io = const Reader) and writing (Io = Writer).
template <class Io, class Inputs> void TrunkKeys(Io& io, Inputs& in) {
    // These key names and their order are those of the page sections, so a line section of the
    // page's kind carries the same keys; new keys are added in this order.
    io.Material("Resistivity", in.resistivityText);
    io.Field("Temperature", in.temperature);
    io.Field("Cross-section", in.crossSection);
    io.Field("Length", in.length);
    io.Field("Coef1", in.coef1);
    io.Field("Coef2", in.coef2);
    io.Field("Power", in.power);
    io.Field("Period", in.period);
    io.Field("Fi", in.useTg);
    io.Field("Coef3", in.coef3);
    io.Field("Coef3cos", in.coef3cos);
    io.Field("PowerAll", in.powerAll);
}

template <class Io, class Inputs> void BranchKeys(Io& io, Inputs& in) {
    io.Material("Resistivity_220", in.resistivityText);
    io.Field("Temperature_220", in.temperature);
    io.Field("Cross-section_220", in.crossSection);
    io.Field("Length_220", in.length);
    io.Field("Coef1_220", in.coef1);
    io.Field("MaxAmperage220", in.maxAmperage);
    io.Field("Coef2_220", in.coef2);
    io.Field("Hours_220", in.hours);
    io.Field("Period_220", in.period);
    io.Field("Amount_220", in.amount);
    io.Field("Power_220", in.power);
    io.Field("PowerAll_220", in.powerAll);
}

calc::TrunkLineInputs ReadTrunk(const Reader& r, calc::TrunkLineInputs in) {
    TrunkKeys(r, in);
    // lengthText is not among the keys; it is rebuilt from the length just read, so a length of
    // 150 gives "150".
    in.lengthText = std::to_string(in.length.value);
    return in;
}

void WriteTrunk(Writer& w, const calc::TrunkLineInputs& in) {
    TrunkKeys(w, in);
}

calc::BranchInputs ReadBranch(const Reader& r, calc::BranchInputs in) {
    BranchKeys(r, in);
    return in;
}

void WriteBranch(Writer& w, const calc::BranchInputs& in) {
    BranchKeys(w, in);
}

// A damaged kind is guessed from the keys the line has.
LineKind ReadKind(const Reader& r) {
    // A Kind text matching any kind name in any letter case wins. Otherwise the page keys decide,
    // the trunk key before the branch key, so a section holding both becomes Trunk and one holding
    // neither becomes Manual.
    const std::string text = ini::FoldCase(r.Text(kKind, ""));
    for (const KindName& k : kKinds)
        if (text == ini::FoldCase(k.name))
            return k.kind;
    if (r.Has("Resistivity"))
        return LineKind::Trunk;
    if (r.Has("Resistivity_220"))
        return LineKind::Branches;
    return LineKind::Manual;
}

bool OnPage(const calc::NetworkLine& line, calc::LinePage page) {
    return calc::PageOf(line.kind) == page;
}

// The id of the line a page edits: the stored one if it is a line of that
// page, else the page's first line.
int Selection(const std::vector<calc::NetworkLine>& lines, int stored, calc::LinePage page) {
    int first = 0;
    for (const calc::NetworkLine& line : lines) {
        if (!OnPage(line, page))
            continue;
        if (line.id == stored)
            return stored;
        if (first == 0)
            first = line.id;
    }
    return first;
}

const char* KindText(LineKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            return k.name;
    // A kind absent from kKinds is written as Manual, which reading then takes as a manual line.
    return "Manual";
}

} // namespace

std::string LineSection(int id) {
    // Written in upper case; LineId reads the section back in any letter case.
    return "LINE_" + std::to_string(id);
}

bool HasNetworkLines(const ini::Document& doc) {
    // Either the network section or one valid LINE_n section marks the document as holding a
    // network.
    if (doc.HasSection(kNetworkSection))
        return true;
    for (const std::string& section : doc.Sections())
        if (LineId(section) > 0)
            return true;
    return false;
}

calc::BalanceInputs ReadBalance(const ini::Document& doc, const std::string& decimalSeparator) {
    const Reader r(doc, kBalanceSection, decimalSeparator);
    // d holds the type's own defaults, used for every balance key that is missing or unreadable.
    const calc::BalanceInputs d;
    calc::BalanceInputs in;
    in.communityName = r.Text("CommunityName", d.communityName);
    in.commonMeter = r.Whole("CommonMeter", d.commonMeter);
    in.householdMeters = r.Whole("HouseholdMeters", d.householdMeters);
    in.households = r.Whole("Households", d.households);
    in.commonClass = r.Decimal("CommonClass", d.commonClass);
    in.householdClass = r.Decimal("HouseholdClass", d.householdClass);
    in.tariff = r.Decimal("Tariff", d.tariff);
    return in;
}

StoredNetwork ReadNetwork(const ini::Document& doc, const std::string& decimalSeparator,
                          const LineDefaults& defaults) {
    StoredNetwork network;
    network.balance = ReadBalance(doc, decimalSeparator);
    const Reader selection(doc, kNetworkSection, decimalSeparator);
    // A missing id or one outside 1 to INT32_MAX becomes 0, meaning no stored selection; this also
    // keeps the cast to int in range.
    const auto id = [&](const char* key) {
        const std::int64_t value = selection.Whole(key, 0);
        return value > 0 && value <= INT32_MAX ? static_cast<int>(value) : 0;
    };
    network.trunkSelected = id(kTrunkSelected);
    network.branchSelected = id(kBranchSelected);

    // Sections are visited in document order, so the lines keep the order of their sections;
    // sections that are not valid line sections are skipped.
    for (const std::string& section : doc.Sections()) {
        const int lineId = LineId(section);
        if (lineId == 0)
            continue;
        const Reader r(doc, section, decimalSeparator);
        calc::NetworkLine line;
        line.id = lineId;
        line.kind = ReadKind(r);
        line.name = r.Text(kName, "");
        // Only the keys of the kind's own page are read; a manual line, on no page, gets just its
        // losses.
        switch (calc::PageOf(line.kind)) {
        case calc::LinePage::Trunk:
            line.trunk = ReadTrunk(r, defaults.trunk);
            break;
        case calc::LinePage::Branch:
            line.branch = ReadBranch(r, defaults.branch);
            break;
        case calc::LinePage::None:
            // A negative loss or rewiring cost is raised to 0, and a missing key reads as 0.
            line.manualLosses = std::max(r.Decimal(kLosses, 0), 0.0);
            break;
        }
        if (calc::PageOf(line.kind) != calc::LinePage::None)
            line.rewiringCost = std::max(r.Decimal(kRewiringCost, 0), 0.0);
        network.lines.push_back(std::move(line));
    }
    return network;
}

void WriteNetwork(ini::Document& doc, const StoredNetwork& network, const calc::NumberFormat& fmt) {
    // Sections of line ids no longer in the network are removed first, so a deleted line does not
    // come back on the next read.
    std::set<int> ids;
    for (const calc::NetworkLine& line : network.lines)
        ids.insert(line.id);
    for (const std::string& section : doc.Sections())
        if (const int id = LineId(section); id > 0 && !ids.count(id))
            doc.RemoveSection(section);
    // A line keeps its section where it stands, and a new one goes to the
    // end; where that would not give the network's order (the sections of
    // another network's lines), the line sections are written anew in order.
    std::vector<int> written; // the order the sections would have
    // written lists the surviving line sections in document order, then the ids of lines that
    // still need a section; kept marks where the appended part begins.
    for (const std::string& section : doc.Sections())
        if (const int id = LineId(section); id > 0)
            written.push_back(id);
    const std::size_t kept = written.size();
    std::vector<int> inNetwork;
    for (const calc::NetworkLine& line : network.lines) {
        inNetwork.push_back(line.id);
        if (std::find(written.begin(), written.begin() + kept, line.id) == written.begin() + kept)
            written.push_back(line.id);
    }
    // Example: sections LINE_2 then LINE_1 with network order 1, 2 give written [2,1] against
    // [1,2], so every line section is removed and written again below in network order. Sections
    // LINE_1 with network 1, 3 give [1,3] on both sides, so LINE_1 stays where it stands and
    // LINE_3 goes to the end.
    if (written != inNetwork)
        for (const std::string& section : doc.Sections())
            if (LineId(section) > 0)
                doc.RemoveSection(section);

    // Balance and selection are written on every save, each key replacing its existing line in
    // place.
    Writer balance(doc, kBalanceSection, fmt);
    const calc::BalanceInputs& in = network.balance;
    balance.Text("CommunityName", in.communityName);
    balance.Whole("CommonMeter", in.commonMeter);
    balance.Whole("HouseholdMeters", in.householdMeters);
    balance.Whole("Households", in.households);
    balance.Decimal("CommonClass", in.commonClass);
    balance.Decimal("HouseholdClass", in.householdClass);
    balance.Decimal("Tariff", in.tariff);

    Writer selection(doc, kNetworkSection, fmt);
    selection.Whole(kTrunkSelected, network.trunkSelected);
    selection.Whole(kBranchSelected, network.branchSelected);

    // Name and Kind come first, so a new section begins with them. Rewiring cost is written only
    // for lines on a page, matching what ReadNetwork reads.
    for (const calc::NetworkLine& line : network.lines) {
        Writer w(doc, LineSection(line.id), fmt);
        w.Text(kName, line.name);
        w.Text(kKind, KindText(line.kind));
        switch (calc::PageOf(line.kind)) {
        case calc::LinePage::Trunk:
            WriteTrunk(w, line.trunk);
            break;
        case calc::LinePage::Branch:
            WriteBranch(w, line.branch);
            break;
        case calc::LinePage::None:
            w.Decimal(kLosses, line.manualLosses);
            break;
        }
        if (calc::PageOf(line.kind) != calc::LinePage::None)
            w.Decimal(kRewiringCost, line.rewiringCost);
    }
}

StoredNetwork FirstStartNetwork(const calc::TrunkLineInputs& trunk,
                                const calc::BranchInputs& branch) {
    StoredNetwork network;
    calc::NetworkLine first;
    // Ids 1 and 2 are also the stored selections below; the balance keeps its type's defaults.
    first.id = 1;
    first.name = res::Get(res::Str::NewTrunkName, {"1"});
    first.kind = LineKind::Trunk;
    first.trunk = trunk;
    calc::NetworkLine second;
    second.id = 2;
    second.name = res::Get(res::Str::NewBranchesName, {"1"});
    second.kind = LineKind::Branches;
    second.branch = branch;
    network.lines = {first, second};
    network.trunkSelected = 1;
    network.branchSelected = 2;
    return network;
}

void GiveEveryPageALine(StoredNetwork& network, const LineDefaults& defaults) {
    // For the trunk page and then the branch page, a page with no line in the network gets the
    // first-start line of that page. A file holding only trunk lines, for example, gains one
    // Branches line with defaults.branch; manual lines count for no page.
    for (calc::NetworkLine& line : FirstStartNetwork(defaults.trunk, defaults.branch).lines) {
        const calc::LinePage page = calc::PageOf(line.kind);
        if (std::none_of(network.lines.begin(), network.lines.end(),
                         [page](const auto& l) { return OnPage(l, page); })) {
            line.id = 0; // a new id
            network.lines.push_back(line);
        }
    }
}

LineDefaults ReadPageSections(const ini::Document& doc, const std::string& decimalSeparator,
                              const LineDefaults& defaults) {
    LineDefaults pages;
    // Each page starts from defaults, so a key missing from its page section keeps the default.
    pages.trunk = ReadTrunk(Reader(doc, "INTERFACE_380", decimalSeparator), defaults.trunk);
    // The page keeps its power-factor choice with the equivalent-length keys.
    pages.trunk.useTg = doc.ReadBool("INTERFACE_L", "Fi", defaults.trunk.useTg);
    pages.branch = ReadBranch(Reader(doc, "INTERFACE_220", decimalSeparator), defaults.branch);
    return pages;
}

StoredNetwork SettingsNetwork(const ini::Document& doc, const std::string& decimalSeparator,
                              const LineDefaults& pages, const LineDefaults& defaults) {
    // A settings file without network sections turns the pages' inputs into the two first-start
    // lines; the balance is still read, and its missing keys give defaults.
    if (!HasNetworkLines(doc)) {
        StoredNetwork network = FirstStartNetwork(pages.trunk, pages.branch);
        network.balance = ReadBalance(doc, decimalSeparator);
        return network;
    }
    StoredNetwork stored = ReadNetwork(doc, decimalSeparator, defaults);
    // A page without a line of its own gets the one it shows.
    GiveEveryPageALine(stored, pages);
    // The page sections hold what the pages show: the selected lines' inputs.
    stored.trunkSelected = Selection(stored.lines, stored.trunkSelected, calc::LinePage::Trunk);
    stored.branchSelected = Selection(stored.lines, stored.branchSelected, calc::LinePage::Branch);
    for (calc::NetworkLine& line : stored.lines) {
        // Only the trunk or branch inputs are replaced; the selected lines' names, kinds and
        // rewiring costs still come from their own sections.
        if (line.id == stored.trunkSelected)
            line.trunk = pages.trunk;
        else if (line.id == stored.branchSelected)
            line.branch = pages.branch;
    }
    return stored;
}

} // namespace settings
