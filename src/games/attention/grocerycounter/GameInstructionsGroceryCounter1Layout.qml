import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    component Arrow: Icon { name: "Next"; size: 96; color: Theme.attention }

    ScreenShotFrame {
        GroceryCounterShop {
            anchors.fill: parent

            GroceryCounterItemLayout { x: 96; y: -108; rotation: -18; source: "Images/Grocery15" }
            Arrow { x: 288; y: 12; rotation: 45 }
            GroceryCounterItemLayout { x: 348; y: 120; rotation: 12; source: "Images/Grocery6" }
            Arrow { x: 588; y: 96; rotation: -50 }
            GroceryCounterItemLayout { x: 696; y: -72; rotation: 20; source: "Images/Grocery17" }
            GroceryCart {}
        }
    }
}
