/*
 * Turns the stored Sound and Voices texts into start-up's choices: sound is off only for the exact
 * text "0", the voice ticks follow exact matches, and the mode comes from the text's leading
 * number.
 */
#include "shell/start_up_settings.h"

#include <cmath>
#include <limits>

#include "numeric/text_parse.h"
#include "numeric/whole_number.h"
#include "state/records.h"

namespace gusherton {

bool SoundOnFromSetting(const QString& stored) { return stored != QLatin1String("0"); }

VoicesSetting VoicesFromSetting(const QString& stored) {
    VoicesSetting result;
    if (stored == QLatin1String("0")) {
        result.Full = true;
    } else if (stored == QLatin1String("1")) {
        result.Partial = true;
    } else {
        result.None = true;
    }
    const double rounded = RoundHalfEven(LeadingNumber(stored.toStdString()));
    // The range test keeps the cast defined: "40000" or an infinite value falls back to the None
    // code.
    if (std::isfinite(rounded) && rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max()) {
        result.Mode = static_cast<int16_t>(rounded);
    } else {
        result.Mode = VoiceModeCode::None;
    }
    return result;
}

}  // namespace gusherton
