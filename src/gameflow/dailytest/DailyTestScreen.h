#pragma once

#include "framework/views/View.h"

namespace zintari {

/// The base of the screens before and after the daily test, which share the top bar
/// (DailyTestTopBar.qml).
class DailyTestScreen : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only a base class")

public:
    void GoBack() override;
    Q_INVOKABLE void HandleStatisticsButtonClicked();

protected:
    ItemList topBarButtons() const { return FindAll({"TopBar/BackButton", "TopBar/StatisticsButton"}); }
};

} // namespace zintari
