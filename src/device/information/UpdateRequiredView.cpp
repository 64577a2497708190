/*
 * Reports the click on the update button, then opens the app's store address through the device's
 * shell.
 */
#include "device/information/UpdateRequiredView.h"

#include "framework/Settings.h"
#include "platform/Platform.h"

namespace zintari {

void UpdateRequiredView::HandleUpdateButtonClicked()
{
    ReportClick("UpdateButton");
    Platform::Current().shell->OpenUrl(Settings::APP_URL_ANDROID);
}

} // namespace zintari
