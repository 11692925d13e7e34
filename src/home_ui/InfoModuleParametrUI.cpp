/*
 * Fills one stat row, skipping whichever text handle is unset.
 */
#include "home_ui/InfoModuleParametrUI.h"

void InfoModuleParametrUI::SetParametr(const std::string& nameParam, const std::string& valueParam) {
    if (nameParametr) nameParametr->SetText(nameParam);
    if (value) value->SetText(valueParam);
}
