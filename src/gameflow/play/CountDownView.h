#pragma once

#include "framework/views/View.h"

namespace zintari {

/// Counts 3, 2, 1 and then shows the selected game's screen. Input stays locked throughout.
class CountDownView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

private:
    void AnimateNextNumber(int count);
    static void HandleOnEndOfCountDown();
};

} // namespace zintari
