/*
 * Sends the back key to the entry added last. With no entry left, the key goes to the
 * IBackWithNothingOpen object, if one is found, and then to the quit prompt.
 */
#include "core/shell/back_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace Zuvo::Dadova {

void BackHandler::OnUpdate() {
    if (_canBack && Input::WasKeyPressed(Key::Back))
        OnBackButtonClick();
}

void BackHandler::OnBackButtonClick() {
    // Null entries go first, so that back() below is an entry that can be called.
    std::erase(_backList, Ref<IBack>());
    if (!_backList.empty())
        return _backList.back()->OnBack();
    if (const auto root = FindObjectFromLibrary<IBackWithNothingOpen>())
        root->OnBackWithNothingOpen();
    if (QuitGamePopup)
        QuitGamePopup->ShowView();
}

void BackHandler::Add(IBack& entry) {
    // Removing first keeps an entry from being listed twice: adding A to A, B gives B, A.
    Remove(entry);
    _backList.emplace_back(entry);
}

void BackHandler::Remove(IBack& entry) {
    std::erase(_backList, &entry);
}

void BackHandler::CloseAll() {
    // Walks a copy, because an entry that closes calls Remove and so changes _backList during the
    // loop.
    for (const Ref<IBack>& entry : std::vector(_backList)) {
        if (entry)
            entry->OnBack();
    }
}

bool BackHandler::IsAnyPopupOpen() const {
    return std::ranges::any_of(_backList, &Ref<IBack>::Get);
}

void BackHandler::Temp() const {
    for (const Ref<IBack>& entry : _backList) {
        if (const Ref<Component> component = entry.As<Component>())
            Log::Error(component->GetNode().GetName());
    }
}

}  // namespace Zuvo::Dadova
