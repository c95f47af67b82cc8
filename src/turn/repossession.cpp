#include "turn/repossession.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numeric/number_format.h"
#include "state/game_state.h"
#include "turn/message_queues.h"

namespace gusherton {

namespace {

constexpr std::string_view kCountPattern = "###,##0";

struct GallonStage {
    int Product;             // the ProductCode; crude is 0
    double Fraction;         // of the month's price
    std::string_view Noun;   // between the count and the reason
    std::string_view Voice;  // followed by the reason
};

// Stages 1 to 6, in the order they seize.
constexpr GallonStage kGallonStages[] = {
    {0, 0.5, " gallons of crude ", "Crude has been repossessed "},
    {ProductCode::Lubricants, 0.75, " gallons of lubricants ", "Lubricants have been repossessed "},
    {ProductCode::Gasoline, 0.75, " gallons of gasoline ", "Gasoline has been repossessed "},
    {ProductCode::FuelOil, 0.75, " gallons of fuel oil ", "Fuel Oil has been repossessed "},
    {ProductCode::OilProducts, 0.75, " gallons of oil products ", "Oil products have been repossessed "},
    {ProductCode::Kerosene, 0.75, " gallons of kerosene ", "Kerosene has been repossessed "},
};

void Report(GameState& game, const std::string& count, std::string_view noun, std::string_view reason,
            const std::string& voice) {
    AddWarning(game, "Repossessed " + count + std::string(noun) + std::string(reason));
    AddVoiceMessage(game, voice);
}

// owed / unit value rounded up to a whole number of units, as a tagged number.
TaggedNumber UnitsToCover(const TaggedNumber& owed, double unitValue) {
    if (unitValue == 0.0) return TaggedNumber::FromInt16(0);  // worthless units cover only a debt of 0 or less
    TaggedNumber units = owed / TaggedNumber(unitValue);
    if (units != units.Int()) units = units.Int() + TaggedNumber::FromInt16(1);
    return units;
}

// One of stages 1 to 6. Returns true when the stage covered the debt, with the leftover set.
bool SeizeGallons(GameState& game, const GallonStage& stage, TaggedNumber& owed, std::string_view reason,
                  TaggedNumber& leftover) {
    const int m = game.CurrentMonth;
    TaggedNumber& holding = stage.Product == 0 ? game.CrudeInStock[m] : game.Product(m, stage.Product).InStock;
    const double price =
        stage.Product == 0 ? game.CrudeMarket[m].ExportPrice : game.Product(m, stage.Product).MarketPrice;
    const double unitValue = stage.Fraction * price;
    // A negative holding is worth nothing and nothing of it is taken.
    const bool seizable = !(holding < 0);
    const TaggedNumber available = seizable ? holding : TaggedNumber::FromInt16(0);
    const TaggedNumber value = available * TaggedNumber(unitValue);
    const std::string voice = std::string(stage.Voice) + std::string(reason);

    if (value >= owed) {
        TaggedNumber units = UnitsToCover(owed, unitValue);
        // Rounding the quotient up may ask for a unit more than there is; never take more than the holding.
        if (units > available) units = available;
        if (units < 0) units = TaggedNumber::FromInt16(0);
        if (seizable) holding -= units;
        game.TotalGallonsRepossessed += units;
        if (stage.Product == 0) game.StorageAvailable[m] += units;  // the crude taken frees its storage
        leftover = owed - units * TaggedNumber(unitValue);
        // The stage covered the debt: rounding must not leave a sliver of it owed.
        if (leftover > 0) leftover = TaggedNumber::FromInt16(0);
        Report(game, FormatNumber(units, kCountPattern), stage.Noun, reason, voice);
        return true;
    }

    owed -= value;
    game.TotalGallonsRepossessed += available;
    if (available != 0) Report(game, FormatNumber(available, kCountPattern), stage.Noun, reason, voice);
    if (seizable) holding = TaggedNumber::FromInt16(0);
    return false;
}

// Stage 7 (refineries) or 8 (storage units). Returns true when the stage covered the debt.
bool SeizeFacilities(GameState& game, int32_t& count, int32_t price, double fraction, std::string_view one,
                     std::string_view many, std::string_view voice, TaggedNumber& owed, std::string_view reason,
                     TaggedNumber& leftover) {
    const int64_t available = std::max<int64_t>(count, 0);
    // At the highest prices, 1,500 refineries already pass 32 bits: the product is formed in 64.
    const double value = static_cast<double>(available * static_cast<int64_t>(price)) * fraction;
    const double unitValue = static_cast<double>(price) * fraction;
    const auto noun = [&](int64_t units) { return units == 1 ? one : many; };

    if (TaggedNumber(value) >= owed) {
        const double quotient = UnitsToCover(owed, unitValue).ToDouble();
        const int64_t units = quotient >= static_cast<double>(available) ? available
                              : quotient <= 0.0                          ? 0
                                                                         : static_cast<int64_t>(quotient);
        count = static_cast<int32_t>(count - units);
        leftover = owed - TaggedNumber(static_cast<double>(units) * unitValue);
        if (leftover > 0) leftover = TaggedNumber::FromInt16(0);
        Report(game, FormatNumber(static_cast<double>(units), kCountPattern), noun(units), reason, std::string(voice));
        return true;
    }

    owed -= TaggedNumber(value);
    if (available != 0) {
        Report(game, FormatNumber(static_cast<double>(available), kCountPattern), noun(available), reason,
               std::string(voice));
    }
    if (count > 0) count = 0;
    return false;
}

// Stage 9: owned plots not up for sale, county by county, until the debt is met.
void SeizePlots(GameState& game, TaggedNumber& owed, std::string_view reason) {
    for (int c = 1; c <= kCountyCount; ++c) {
        CountyRecord& county = game.Counties[c];
        const int plots = std::clamp<int>(county.NumPlots, 0, kMaxPlots);
        int seized = 0;
        for (int p = 1; p <= plots; ++p) {
            if (county.OwnState[p] != OwnStateCode::Owned || county.SaleState[p] != SaleStateCode::NotForSale) continue;
            owed -= TaggedNumber(0.8 * static_cast<double>(county.LandValue[p]));
            county.OwnState[p] = OwnStateCode::NotOwned;
            county.SaleState[p] = SaleStateCode::Sold;  // wells, reserves and land value stay with the plot
            ++seized;
            if (owed <= 0) break;
        }
        if (seized != 0) {
            AddWarning(game, "Repossessed " + std::to_string(seized) + " plots in " + game.CountyName[c] + " " +
                                 std::string(reason));
            AddVoiceMessage(game, "repossessed plots in " + game.CountyName[c] + " " + std::string(reason));
        }
        if (owed <= 0) return;
    }
}

}  // namespace

std::string LoanRepossessionReason(std::string_view loanDate) {
    return "to pay off debt for loan on " + std::string(loanDate) + ".";
}

TaggedNumber RepossessAssets(GameState& game, TaggedNumber& owed, std::string_view reason) {
    const int m = game.CurrentMonth;
    TaggedNumber leftover;
    for (const GallonStage& stage : kGallonStages) {
        if (SeizeGallons(game, stage, owed, reason, leftover)) return leftover;
    }
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    if (SeizeFacilities(game, game.Refineries[m], market.RefineryPrice, 0.75, " refinery ", " refineries ",
                        "Refineries repossessed.", owed, reason, leftover)) {
        return leftover;
    }
    if (SeizeFacilities(game, game.StorageUnits[m], market.StorageUnitPrice, 0.6, " storage unit ", " storage units ",
                        "Storage units repossessed.", owed, reason, leftover)) {
        return leftover;
    }
    SeizePlots(game, owed, reason);
    return owed;
}

}  // namespace gusherton
