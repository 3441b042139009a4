#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// The phrases of the quick chat, in the "Home" library. Each is a term.
class ChatMassageHandler : public CustomBehaviour {
public:
    // A JSON list of texts.
    std::string defaultString;
    std::vector<std::string> chatMsgList;

    void Init(const std::string& json);
    bool IsPhrase(const std::string& text) const;
    // For editing: turn the list into defaultString, and back.
    void GetJson();
    void GetDataFromJson() { Init(defaultString); }

    void OnCreate() override { GetDataFromJson(); }
};

}  // namespace Zuvo::Dadova
