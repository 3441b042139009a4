#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The first thing that a new player sees. Only agreeing closes it.
class TermsAndConditionView : public BaseView {
public:
    // Whether the terms are still to be accepted.
    static bool CanShow();
    static void SetCanShow(bool canShow);

    void OnBack() override {}
    void OnAgreeButtonClicked();
    void OnTermsAndServicesClick() { OnPrivacyPolicyClick(); }
    void OnPrivacyPolicyClick();
};

}  // namespace Zuvo::Dadova
