import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    component Arrow: Picture { width: 132; height: 132; source: "Images/FlightArrow" }

    ScreenShotFrame {
        GroceryCounterShop {
            anchors.fill: parent

            GroceryCounterItemLayout { x: 96; y: -12; rotation: -18; source: "Images/Grocery15" }
            Arrow { x: 300; y: 84; rotation: 40 }
            Arrow { x: 552; y: 84; rotation: -40 }
            GroceryCounterItemLayout { x: 708; y: -12; rotation: 12; source: "Images/Grocery17" }
            GroceryCart {}
        }
    }
}
