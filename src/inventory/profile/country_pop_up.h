#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"

namespace Zuvo::PlayerProfile {

struct CountryDetails;

// One row of the country picker.
class CountryDetailsView : public CustomBehaviour {
public:
    Ref<Node> activeMark;
    Ref<Image> _countryFlag;
    Ref<Text> _countryName;
    std::string CountryName;

    void SetView(const CountryDetails& country);
    void MarkSelected(bool selected) { activeMark->SetActive(selected); }
    void OnContryChnage() { MarkSelected(false); }
    void OnButtonClick_Country();

    void OnEnable() override;
    void OnDisable() override;
};

class CountryPopUp : public Dadova::BaseView {
public:
    // One for each country, in the catalogue's order.
    std::vector<Ref<CountryDetailsView>> countryDetailsViewList;
    Ref<ScrollView> list;

    void ShowView() override;
    void SetView();
};

}  // namespace Zuvo::PlayerProfile
