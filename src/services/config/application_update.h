#pragma once

#include "core/shell/base_view.h"
#include "services/config/base_config.h"

// The update gate: its remote record, the decision, and the popup.
namespace Zuvo {

struct ApplicationUpdateConfigData {
    bool isEnable = false;
    bool isCustomTimeActive = false;
    int latestVersion = 0;
    int minimumRequiredVersion = 0;
};
BOOST_DESCRIBE_STRUCT(ApplicationUpdateConfigData, (),
                      (isEnable, isCustomTimeActive, latestVersion, minimumRequiredVersion))

class ApplicationUpdateConfig : public BaseConfig {
public:
    void Init(const std::string& text) override;
    void GenerateJSON();
    void LoadFromJSON();

    ApplicationUpdateConfigData configData;

protected:
    void Parse(const std::string& text) const override;
};

class ApplicationUpdateManager : public CustomBehaviour {
public:
    static bool& canStartGame();

    void Init(const ApplicationUpdateConfigData& data);
    // Whether the gate has seen a record in this run.
    bool HasDecided() const { return _hasDecided; }

private:
    bool _hasDecided = false;
    int _offeredVersion = 0;
};

class ApplicationUpdatePopup : public Dadova::BaseView {
public:
    void SetPopupAsForceUpdate(bool isForced = true);
    void OnUpdateNowClick();
    void OnUpdateLaterClick();
    // Merely hiding the popup would leave the gate shut with nothing to tap.
    void OnBack() override;

    Ref<Node> _updateLater;
    Ref<Node> _forceUpdate;

private:
    bool _isForced = false;
};

}  // namespace Zuvo
