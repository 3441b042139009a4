#pragma once

#include "core/behaviour.h"
#include "core/json/json.h"

namespace Zuvo {

enum class ConfigType { None, QA, Live };

// A record of the remote configuration, with the last good text that it received as its fallback.
class BaseConfig : public CustomBehaviour {
public:
    // Hands the record its received text, which may be empty.
    virtual void Init(const std::string& text) = 0;

    std::string GetRemoteId(ConfigType type) const;
    // Always readable: a damaged stored text is set aside for the built-in one.
    std::string GetDefaultConfigPrefs() const;
    void SetDefaultConfigPrefs(const std::string& text);
    std::string GetDefaultString() const { return GetDefaultConfigPrefs(); }

    std::string remoteConfingID;
    std::string CONFIG_PREFS_KEY;
    std::string _defaultConfigString;

protected:
    // A readable text becomes the new fallback and is returned; any other gives the fallback.
    std::string Accept(const std::string& text);
    // Throws Json::Error when the text is not this record.
    virtual void Parse(const std::string& text) const = 0;
};

// A record that keeps its text until its owner asks. The text that it gives always parses as a `Record`.
//
//     class TutorialConfig : public RecordConfig<TutorialConfigData> {};
template <class Record>
class RecordConfig : public BaseConfig {
public:
    void Init(const std::string& text) override { configString = text; }
    std::string GetConfigString() { return Accept(configString); }

    std::string configString;

protected:
    void Parse(const std::string& text) const override { Utility::DeserializeObject<Record>(text); }
};

}  // namespace Zuvo
