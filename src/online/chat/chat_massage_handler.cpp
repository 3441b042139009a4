/*
 * Reads the quick-chat phrases from JSON, writes them back and checks texts against them.
 */
#include "online/chat/chat_massage_handler.h"

#include <algorithm>

#include "core/json/json.h"

namespace Zuvo::Dadova {

void ChatMassageHandler::Init(const std::string& json) {
    chatMsgList = Utility::DeserializeObject<std::vector<std::string>>(json);
}

bool ChatMassageHandler::IsPhrase(const std::string& text) const {
    // The whole text must match exactly, including case and spaces.
    return std::ranges::count(chatMsgList, text) > 0;
}

void ChatMassageHandler::GetJson() {
    defaultString = Utility::SerializeObject(chatMsgList);
}

}  // namespace Zuvo::Dadova
