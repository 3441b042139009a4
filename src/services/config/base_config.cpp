/*
 * Gives each remote record its id and a stored fallback text. Accept checks a received text by
 * parsing it and stores it only if that succeeds, so a bad one cannot replace the last good one.
 * When no stored text can be read, the built-in string is used.
 */
#include "services/config/base_config.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "core/stored_record.h"
#include "engine/core/log.h"

namespace Zuvo {

// The id TutorialConfig becomes qa_TutorialConfig for QA and tutorialconfig for Live. The classic
// locale keeps the lower-casing independent of the device's language.
std::string BaseConfig::GetRemoteId(ConfigType type) const {
    if (type == ConfigType::QA)
        return "qa_" + remoteConfingID;
    if (type == ConfigType::Live)
        return boost::to_lower_copy(remoteConfingID, std::locale::classic());
    throw std::logic_error("Set Remote Config type in Firebase.");
}

// The built-in string is returned without a parse, so it has to be readable itself.
std::string BaseConfig::GetDefaultConfigPrefs() const {
    if (!Prefs().HasKey(CONFIG_PREFS_KEY))
        return _defaultConfigString;
    try {
        const std::string stored = Prefs().GetString(CONFIG_PREFS_KEY);
        Parse(stored);
        return stored;
    } catch (const Json::Error& error) {
        SetAsideStoredRecord(CONFIG_PREFS_KEY, error.what());
        return _defaultConfigString;
    }
}

void BaseConfig::SetDefaultConfigPrefs(const std::string& text) {
    Prefs().SetString(CONFIG_PREFS_KEY, text);
}

std::string BaseConfig::Accept(const std::string& text) {
    if (text.empty())
        return GetDefaultConfigPrefs();
    try {
        Parse(text);
    } catch (const Json::Error& error) {
        Log::Warning("The remote text of " + remoteConfingID + " is ignored: " + error.what());
        return GetDefaultConfigPrefs();
    }
    SetDefaultConfigPrefs(text);
    return text;
}

}  // namespace Zuvo
