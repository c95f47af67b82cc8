/*
 * Builds a GameState for tests from a small line-based script. BuildGame splits the text into
 * lines and drops '#' comments. It takes "month N" lines out first, and the last one wins. It then
 * sets the opening position for that month and applies the remaining commands in order. Every
 * command writes to that single month, wherever the month line stands, so later commands overwrite
 * earlier ones. Numbers may carry a kind after a colon, as in "5:int16", so fields of TaggedNumber
 * type get the exact arithmetic kind a test needs. Any bad line throws std::invalid_argument that
 * quotes the line.
 */
#include "support/game_builder.h"

#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "numeric/decimal.h"
#include "numeric/whole_number.h"

namespace gusherton::testing {

namespace {

// Entry 0 is blank, so the names line up with county codes that start at 1.
const char* const kCountyNames[kCountyCount + 1] = {"",        "Ashford",  "Brambly", "Cutler",
                                                    "Dunmore", "Eastwick", "Fallow"};
const char* const kProductNames[kProductCount + 1] = {"",         "Lubricants",   "Gasoline",
                                                      "Fuel Oil", "Oil Products", "Kerosene"};
// Index 0 is unused. Products are numbered 1 to 5 by ProductCode.
const double kOpeningRefineCost[kProductCount + 1] = {0, 1.97, 0.90, 0.825, 2.25, 0.77};
const double kOpeningMarketPrice[kProductCount + 1] = {0, 2.40, 1.20, 1.00, 2.60, 0.85};

// The [[noreturn]] marker lets a function with a return value end in a call to Fail.
[[noreturn]] void Fail(std::string_view line, std::string_view why) {
    throw std::invalid_argument("game line \"" + std::string(line) + "\": " + std::string(why));
}

double ParseDouble(std::string_view text, std::string_view line) {
    try {
        size_t used = 0;
        // stod reports bad or out-of-range text with exceptions derived from std::logic_error. The
        // catch turns them into a Fail that names the line.
        const double value = std::stod(std::string(text), &used);
        // Trailing characters are rejected: "12abc" stops after 2 of 5 characters.
        if (used != text.size()) Fail(line, "not a number: " + std::string(text));
        return value;
    } catch (const std::logic_error&) { Fail(line, "not a number: " + std::string(text)); }
}

long long ParseWhole(std::string_view text, std::string_view line) {
    long long value = 0;
    // from_chars accepts no leading blank or '+'. A value outside the long long range gives an
    // error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        Fail(line, "not a whole number: " + std::string(text));
    return value;
}

int32_t ParseLong(std::string_view text, std::string_view line) {
    const long long value = ParseWhole(text, line);
    // The value is parsed as a long long first, so a number too big for 32 bits gets a range
    // message rather than a parse error.
    if (value < INT32_MIN || value > INT32_MAX) Fail(line, "out of the 32-bit range: " + std::string(text));
    return static_cast<int32_t>(value);
}

int16_t ParseInteger(std::string_view text, std::string_view line) {
    const long long value = ParseWhole(text, line);
    if (value < INT16_MIN || value > INT16_MAX) Fail(line, "out of the 16-bit range: " + std::string(text));
    return static_cast<int16_t>(value);
}

TaggedNumber ParseTaggedIn(std::string_view text, std::string_view line) {
    // The word "empty" gives a default TaggedNumber.
    if (text == "empty") return TaggedNumber();
    const size_t colon = text.find(':');
    const std::string_view number = text.substr(0, colon);
    if (colon == std::string_view::npos) {
        // Without a colon, the presence of '.', 'e' or 'E' decides the kind. "3" gives a
        // whole-number Constant, while "3.0" and "1e3" give a double.
        if (number.find_first_of(".eE") == std::string_view::npos)
            return TaggedNumber::Constant(ParseWhole(number, line));
        return TaggedNumber(ParseDouble(number, line));
    }
    // After the colon comes the kind, so "7:int32" gives an Int32 TaggedNumber with value 7.
    const std::string_view kind = text.substr(colon + 1);
    if (kind == "int16") return TaggedNumber::FromInt16(ParseInteger(number, line));
    if (kind == "int32") return TaggedNumber::FromInt32(ParseLong(number, line));
    if (kind == "float32") return TaggedNumber(static_cast<float>(ParseDouble(number, line)));
    if (kind == "float64") return TaggedNumber(ParseDouble(number, line));
    if (kind == "decimal") {
        // Decimal::Parse signals failure with an empty result, which is reported as a Fail.
        const auto value = Decimal::Parse(number);
        if (!value) Fail(line, "not a decimal: " + std::string(number));
        return TaggedNumber(*value);
    }
    Fail(line, "unknown kind: " + std::string(kind));
}

int ParseProductIn(std::string_view name, std::string_view line) {
    // The std::less<> comparator lets find take the string_view directly. Names are lower case
    // with hyphens, so the words of a line need no blanks.
    static const std::map<std::string, int, std::less<>> products = {{"lubricants", ProductCode::Lubricants},
                                                                     {"gasoline", ProductCode::Gasoline},
                                                                     {"fuel-oil", ProductCode::FuelOil},
                                                                     {"oil-products", ProductCode::OilProducts},
                                                                     {"kerosene", ProductCode::Kerosene}};
    const auto found = products.find(name);
    if (found == products.end()) Fail(line, "unknown product: " + std::string(name));
    return found->second;
}

int ParseCounty(std::string_view text, std::string_view line) {
    // The range check comes after the 16-bit parse, so "99999" reports the 16-bit range and "7"
    // reports the county range.
    const int county = ParseInteger(text, line);
    if (county < 1 || county > kCountyCount) Fail(line, "county outside 1..6");
    return county;
}

int ParsePlot(std::string_view text, std::string_view line) {
    const int plot = ParseInteger(text, line);
    if (plot < 1 || plot > kMaxPlots) Fail(line, "plot outside 1..255");
    return plot;
}

// key=value pairs after the leading words.
std::map<std::string, std::string, std::less<>> ParsePairs(const std::vector<std::string>& words, size_t from,
                                                           std::string_view line) {
    // Each word is split at its first '='. An empty value ("key=") is kept, but an empty key or a
    // key given twice fails.
    std::map<std::string, std::string, std::less<>> pairs;
    for (size_t i = from; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos || equals == 0) Fail(line, "expected key=value, got " + words[i]);
        if (!pairs.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second) {
            Fail(line, "key given twice: " + words[i]);
        }
    }
    return pairs;
}

int16_t ParseState(std::string_view value, const std::map<std::string, int16_t, std::less<>>& names,
                   std::string_view line) {
    const auto found = names.find(value);
    if (found == names.end()) Fail(line, "unknown plot state: " + std::string(value));
    return found->second;
}

void ApplyPlot(GameState& game, const std::vector<std::string>& words, std::string_view line) {
    // A plot line reads "plot <county> <plot> key=value…".
    if (words.size() < 3) Fail(line, "plot needs a county and a plot");
    const int c = ParseCounty(words[1], line);
    const int p = ParsePlot(words[2], line);
    CountyRecord& county = game.Counties[c];
    // NumPlots is raised to reach the plot named but never lowered. Plot 5 of a two-plot county
    // makes the county five plots long.
    if (county.NumPlots < p) county.NumPlots = static_cast<int16_t>(p);
    auto pairs = ParsePairs(words, 3, line);
    // take removes each key it reads, so whatever is left at the end is a key no branch knows.
    const auto take = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = pairs.find(key);
        if (found == pairs.end()) return std::nullopt;
        std::string value = found->second;
        pairs.erase(found);
        return value;
    };
    if (auto v = take("survey")) {
        county.SurveyState[p] = ParseState(*v,
                                           {{"none", SurveyStateCode::NotSurveyed},
                                            {"marked", SurveyStateCode::SurveyMarked},
                                            {"ordered", SurveyStateCode::SurveyOrdered},
                                            {"done", SurveyStateCode::Surveyed}},
                                           line);
    }
    if (auto v = take("own")) {
        county.OwnState[p] = ParseState(*v,
                                        {{"none", OwnStateCode::NotOwned},
                                         {"marked", OwnStateCode::PurchaseMarked},
                                         {"ordered", OwnStateCode::PurchaseOrdered},
                                         {"owned", OwnStateCode::Owned}},
                                        line);
    }
    if (auto v = take("sale")) {
        county.SaleState[p] = ParseState(*v,
                                         {{"none", SaleStateCode::NotForSale},
                                          {"sold", SaleStateCode::Sold},
                                          {"finding", SaleStateCode::FindingBuyer},
                                          {"marked", SaleStateCode::SaleMarked},
                                          {"selling", SaleStateCode::Selling}},
                                         line);
    }
    if (auto v = take("drill")) {
        county.DrillOrder[p] = *v == "marked" ? DrillOrderCode::DrillMarked : ParseLong(*v, line);
    }
    if (auto v = take("wells")) county.Wells[p] = ParseLong(*v, line);
    if (auto v = take("rate")) county.PumpingRate[p] = ParseLong(*v, line);
    // The initial value is read before reserves. Then "reserves=5000" alone sets both figures to
    // 5000, and adding "initial=8000" keeps 8000 as the initial figure.
    const auto initial = take("initial");
    if (initial) county.InitialReserves[p] = ParseLong(*initial, line);
    if (auto v = take("reserves")) {
        county.ReservesRemaining[p] = ParseLong(*v, line);
        if (!initial) county.InitialReserves[p] = county.ReservesRemaining[p];
    }
    if (auto v = take("cost")) county.CostPerWell[p] = ParseLong(*v, line);
    if (auto v = take("strike")) county.StrikePct[p] = static_cast<float>(ParseDouble(*v, line));
    if (auto v = take("full")) game.PlotFullValue[c][p] = ParseDouble(*v, line);
    if (auto v = take("depleted")) game.PlotDepletedValue[c][p] = ParseDouble(*v, line);
    if (auto v = take("land")) county.LandValue[p] = ParseLong(*v, line);
    // Words are split on blanks, so a name writes its blanks as '_' and they are turned back here.
    if (auto v = take("name")) {
        std::string name = *v;
        for (char& ch : name) {
            if (ch == '_') ch = ' ';
        }
        game.PlotName[c][p] = name;
    }
    // Only the first leftover key, in map order, is named in the message.
    if (!pairs.empty()) Fail(line, "unknown plot key: " + pairs.begin()->first);
}

void ApplyFacility(GameState& game, const std::vector<std::string>& words, std::string_view line) {
    // The market of the current month is written. A facility line with no pairs changes nothing.
    FacilityMarketRecord& market = game.FacilityMarket[game.CurrentMonth];
    // Pointers to members let one loop set any of the eight int32 fields by key.
    const std::map<std::string, int32_t FacilityMarketRecord::*, std::less<>> fields = {
        {"refinery-cost", &FacilityMarketRecord::RefineryCost},
        {"refinery-price", &FacilityMarketRecord::RefineryPrice},
        {"storage-cost", &FacilityMarketRecord::StorageUnitCost},
        {"storage-price", &FacilityMarketRecord::StorageUnitPrice},
        {"refineries-bought", &FacilityMarketRecord::RefineriesBought},
        {"refineries-sold", &FacilityMarketRecord::RefineriesSold},
        {"storage-bought", &FacilityMarketRecord::StorageUnitsBought},
        {"storage-sold", &FacilityMarketRecord::StorageUnitsSold}};
    for (const auto& [key, value] : ParsePairs(words, 1, line)) {
        const auto found = fields.find(key);
        if (found == fields.end()) Fail(line, "unknown facility key: " + key);
        market.*(found->second) = ParseLong(value, line);
    }
}

// loan balance=.. rate=.. variable=yes|no principal=.. interest=.. due=.. fee=.. arrears=.. taken=.. maturity=..
// Loans are added in the order of their lines; LoanCount, SelectedLoan (1) and TotalDebt follow them.
void ApplyLoan(GameState& game, const std::vector<std::string>& words, std::string_view line) {
    // These defaults apply unless the line overrides them. Fields not set here keep LoanRecord's
    // own defaults.
    LoanRecord loan;
    loan.MonthTaken = 1;
    loan.MaturityMonth = 14;
    loan.MonthlyPrincipal = TaggedNumber(0.0);
    loan.Arrears = TaggedNumber::FromInt16(0);
    for (const auto& [key, value] : ParsePairs(words, 1, line)) {
        if (key == "balance") loan.Balance = ParseDouble(value, line);
        else if (key == "rate") loan.Rate = static_cast<float>(ParseDouble(value, line));
        else if (key == "variable") {
            if (value != "yes" && value != "no") Fail(line, "variable=yes or variable=no");
            loan.VariableRate = value == "yes" ? kTrue : kFalse;
        } else if (key == "principal") loan.MonthlyPrincipal = ParseTaggedIn(value, line);
        else if (key == "interest") loan.MonthlyInterest = ParseDouble(value, line);
        else if (key == "due") loan.PaymentDue = ParseDouble(value, line);
        else if (key == "fee") loan.ProcessingFee = ParseDouble(value, line);
        else if (key == "arrears") loan.Arrears = ParseTaggedIn(value, line);
        else if (key == "taken") loan.MonthTaken = ParseInteger(value, line);
        else if (key == "maturity") loan.MaturityMonth = ParseInteger(value, line);
        else Fail(line, "unknown loan key: " + key);
    }
    // Slot 0 is a placeholder, so loans are numbered from 1. Two loan lines make a vector of size
    // 3 with LoanCount 2.
    if (game.Loans.empty()) game.Loans.resize(1);
    game.Loans.push_back(loan);
    game.LoanCount = static_cast<int16_t>(game.Loans.size() - 1);
    game.SelectedLoan = 1;
    // Each balance adds to the month's debt. Since commands apply in order, a total-debt line
    // placed after a loan line replaces this sum.
    game.TotalDebt[game.CurrentMonth] += loan.Balance;
}

// graph-set <name> show=yes|no: the next graph set (names use "_" for blanks).
void ApplyGraphSet(GameState& game, const std::vector<std::string>& words, std::string_view line) {
    if (words.size() != 3) Fail(line, "graph-set needs a name and show=yes|no");
    if (game.GraphSetCount >= kMaxGraphSets) Fail(line, "more than 20 graph sets");
    const auto pairs = ParsePairs(words, 2, line);
    const auto show = pairs.find("show");
    if (show == pairs.end() || (show->second != "yes" && show->second != "no")) Fail(line, "show=yes or show=no");
    // The count is raised first and then used as the index, so graph sets are numbered from 1.
    GraphSetRecord& set = game.GraphSets[++game.GraphSetCount];
    set.Name = words[1];
    for (char& ch : set.Name) {
        if (ch == '_') ch = ' ';
    }
    set.ShowAtStart = show->second == "yes" ? kTrue : kFalse;
}

void ApplyLine(GameState& game, const std::vector<std::string>& words, std::string_view line) {
    const std::string& command = words[0];
    const int m = game.CurrentMonth;
    // The count includes the command word: needs(2) accepts "cash 5", and a bare "cash" fails with
    // "expected 1 value(s)".
    const auto needs = [&](size_t count) {
        if (words.size() != count) Fail(line, "expected " + std::to_string(count - 1) + " value(s)");
    };
    if (command == "cash") {
        needs(2);
        game.Cash[m] = ParseDouble(words[1], line);
    } else if (command == "crude") {
        needs(2);
        game.CrudeInStock[m] = ParseTaggedIn(words[1], line);
    } else if (command == "import") {
        needs(2);
        game.CrudeMarket[m].CrudeImported = ParseTaggedIn(words[1], line);
    } else if (command == "export") {
        needs(2);
        game.CrudeMarket[m].CrudeExported = ParseTaggedIn(words[1], line);
    } else if (command == "demand") {
        needs(2);
        game.CrudeMarket[m].CrudeDemand = ParseTaggedIn(words[1], line);
    } else if (command == "stock" || command == "refine" || command == "sell") {
        needs(3);
        ProductMonthRecord& product = game.Product(m, ParseProductIn(words[1], line));
        // The command picks which one of the product's three fields the reference binds to.
        TaggedNumber& field = command == "stock"    ? product.InStock
                              : command == "refine" ? product.ToRefine
                                                    : product.ToSell;
        field = ParseTaggedIn(words[2], line);
    } else if (command == "price") {
        // A price line needs at least one pair. Each pair sets one of the product's two prices.
        if (words.size() < 3) Fail(line, "price needs a product and refine= / market=");
        ProductMonthRecord& product = game.Product(m, ParseProductIn(words[1], line));
        for (const auto& [key, value] : ParsePairs(words, 2, line)) {
            if (key == "refine") product.RefineCost = ParseDouble(value, line);
            else if (key == "market") product.MarketPrice = ParseDouble(value, line);
            else Fail(line, "unknown price key: " + key);
        }
    } else if (command == "crude-prices") {
        for (const auto& [key, value] : ParsePairs(words, 1, line)) {
            if (key == "import") game.CrudeMarket[m].ImportPrice = ParseDouble(value, line);
            else if (key == "export") game.CrudeMarket[m].ExportPrice = ParseDouble(value, line);
            else Fail(line, "unknown crude price key: " + key);
        }
    } else if (command == "facility") {
        ApplyFacility(game, words, line);
    } else if (command == "refineries") {
        needs(2);
        game.Refineries[m] = ParseLong(words[1], line);
    } else if (command == "storage-units") {
        needs(2);
        game.StorageUnits[m] = ParseLong(words[1], line);
    } else if (command == "rate") {
        needs(2);
        game.InterestRate[m] = static_cast<float>(ParseDouble(words[1], line));
    } else if (command == "rating") {
        needs(2);
        game.CreditRating[m] = ParseInteger(words[1], line);
    } else if (command == "county") {
        if (words.size() < 3) Fail(line, "county needs a number and a name");
        // Later words are joined with single blanks, so a run of blanks in the name becomes one.
        std::string name = words[2];
        for (size_t i = 3; i < words.size(); ++i) name += " " + words[i];
        game.CountyName[ParseCounty(words[1], line)] = name;
    } else if (command == "plots") {
        needs(3);
        // The count is checked before the county, so a line wrong in both reports the count.
        const int count = ParseInteger(words[2], line);
        if (count < 0 || count > kMaxPlots) Fail(line, "plot count outside 0..255");
        game.Counties[ParseCounty(words[1], line)].NumPlots = static_cast<int16_t>(count);
    } else if (command == "plot") {
        ApplyPlot(game, words, line);
    } else if (command == "tax-carry") {
        needs(2);
        game.TaxCarry = ParseDouble(words[1], line);
    } else if (command == "net-worth") {
        needs(2);
        game.NetWorth[m] = ParseDouble(words[1], line);
    } else if (command == "total-debt") {
        needs(2);
        game.TotalDebt[m] = ParseDouble(words[1], line);
    } else if (command == "rent-debt") {
        needs(2);
        game.RentDebt[m] = ParseDouble(words[1], line);
    } else if (command == "rent-overdue") {
        needs(2);
        game.RentOverdueMonths[m] = ParseInteger(words[1], line);
    } else if (command == "free-storage") {
        needs(2);
        game.StorageAvailable[m] = ParseTaggedIn(words[1], line);
    } else if (command == "avg-crude-cost") {
        needs(2);
        game.AvgCrudeCost[m] = ParseDouble(words[1], line);
    } else if (command == "breakeven" || command == "cost-basis") {
        needs(3);
        const int code = ParseProductIn(words[1], line);
        // Breakeven and ProductCostBasis are indexed by product first and then by month.
        if (command == "breakeven") game.Breakeven[code][m] = ParseDouble(words[2], line);
        else game.ProductCostBasis[code][m] = ParseTaggedIn(words[2], line);
    } else if (command == "upgrade-counter") {
        needs(2);
        game.CreditUpgradeCounter = ParseInteger(words[1], line);
    } else if (command == "start-date") {
        needs(2);
        game.StartDate = ParseDouble(words[1], line);
    } else if (command == "loan") {
        ApplyLoan(game, words, line);
    } else if (command == "graph-set") {
        ApplyGraphSet(game, words, line);
    } else if (command == "current-graph-set") {
        needs(2);
        game.CurrentGraphSet = ParseInteger(words[1], line);
    } else if (command == "arrows") {
        needs(2);
        game.WarningArrowState = ParseInteger(words[1], line);
    } else if (command == "motherlode") {
        needs(3);
        game.MotherlodeCounty = static_cast<int16_t>(ParseCounty(words[1], line));
        game.MotherlodePlot = static_cast<int16_t>(ParsePlot(words[2], line));
    } else {
        Fail(line, "unknown command");
    }
}

void SetOpeningPosition(GameState& game, int month) {
    // The market fields are filled for every month slot, so a rule reading any month sees opening
    // prices. Cash, facilities and other holdings are set only for the chosen month.
    game.CurrentMonth = static_cast<int16_t>(month);
    game.StartDate = 36951.0;  // 1 March 2001
    for (int m = 0; m < kMonthSlots; ++m) {
        CrudeMarketRecord& crude = game.CrudeMarket[m];
        crude.ImportPrice = 0.25;
        crude.ExportPrice = 0.08;
        crude.CrudeDemand = TaggedNumber::FromInt32(50000000);
        // Slot 0 is left without import or export figures.
        if (m >= 1) {
            crude.CrudeImported = TaggedNumber::FromInt16(0);
            crude.CrudeExported = TaggedNumber::FromInt16(0);
        }
        for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
            ProductMonthRecord& product = game.Product(m, code);
            product.RefineCost = kOpeningRefineCost[code];
            product.MarketPrice = kOpeningMarketPrice[code];
            product.InStock = TaggedNumber::FromInt16(0);
        }
        game.FacilityMarket[m].RefineryCost = 850000;
        game.FacilityMarket[m].RefineryPrice = 500000;
        game.FacilityMarket[m].StorageUnitCost = 575000;
        game.FacilityMarket[m].StorageUnitPrice = 280000;
        game.InterestRate[m] = 0.12f;
    }
    game.Cash[month] = 1000000;
    game.CrudeInStock[month] = TaggedNumber::FromInt32(1000000);
    game.Refineries[month] = 1;
    game.StorageUnits[month] = 1;
    game.StorageAvailable[month] = TaggedNumber::FromInt32(14000000);
    game.CreditRating[month] = CreditRatingCode::AAA;
    game.AvgCrudeCost[month] = 0.12;
    game.NetWorth[month] = 1860000;
    // Slot 0 is the placeholder that ApplyLoan expects, so the first loan becomes number 1.
    game.Loans.resize(1);
    for (int code = 1; code <= kProductCount; ++code) game.ProductName[code] = kProductNames[code];
    for (int c = 1; c <= kCountyCount; ++c) {
        game.CountyName[c] = kCountyNames[c];
        CountyRecord& county = game.Counties[c];
        county.NumPlots = 2;
        county.MaxReserves = 100000;
        // Every plot slot is filled, including slot 0 and those past NumPlots. A plot line that
        // raises NumPlots then finds defaults already in place.
        for (int p = 0; p < kPlotSlots; ++p) {
            county.StrikePct[p] = 0.5f;
            county.CostPerWell[p] = 10000;
            county.PumpingRate[p] = 1000;
            county.InitialReserves[p] = 100000;
            county.ReservesRemaining[p] = 100000;
            county.LandValue[p] = 200000;
            game.PlotFullValue[c][p] = 200000;
            game.PlotDepletedValue[c][p] = 20000;
            // For example, county 3, plot 2 is named "Plot 3-2".
            game.PlotName[c][p] = "Plot " + std::to_string(c) + "-" + std::to_string(p);
        }
    }
    // -1 lies outside the 1-based county and plot numbers that a motherlode line accepts.
    game.MotherlodeCounty = -1;
    game.MotherlodePlot = -1;
    game.TotalBorrowed = game.TotalLoanInterest = game.TotalGallonsRepossessed = TaggedNumber::FromInt16(0);
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    // Any run of whitespace separates words, and leading or trailing blanks give no empty word.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

// The text itself stands in as the quoted line in any error message.
TaggedNumber ParseTagged(std::string_view text) { return ParseTaggedIn(text, text); }

int ParseProduct(std::string_view name) { return ParseProductIn(name, name); }

std::unique_ptr<GameState> BuildGame(std::string_view lines) {
    std::vector<std::pair<std::string, std::vector<std::string>>> commands;
    int month = 1;
    size_t start = 0;
    // Using <= reads a last line with no newline. A trailing newline gives an empty final line,
    // which is skipped.
    while (start <= lines.size()) {
        size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        std::string_view line = lines.substr(start, end - start);
        start = end + 1;
        const size_t hash = line.find('#');
        // Everything from '#' on is dropped. With no '#', find returns npos and substr keeps the
        // whole line.
        const std::vector<std::string> words = Words(line.substr(0, hash));
        if (words.empty()) continue;
        if (words[0] == "month") {
            if (words.size() != 2) Fail(line, "month needs one value");
            month = ParseInteger(words[1], line);
            // The month is checked against 1 and kLastMonth, which the message gives as 120.
            if (month < 1 || month > kLastMonth) Fail(line, "month outside 1..120");
            continue;
        }
        // The original line is kept so error messages can quote it, comment included.
        commands.emplace_back(std::string(line), words);
    }
    auto game = GameState::Create();
    // The opening position is set before any command, so commands override its defaults.
    SetOpeningPosition(*game, month);
    for (const auto& [line, words] : commands) ApplyLine(*game, words, line);
    return game;
}

}  // namespace gusherton::testing
