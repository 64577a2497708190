pragma ComponentBehavior: Bound
import QtQuick
import Zintari

RoundedBox {
    id: item

    property bool isCurrentUser

    component Cell: Label {
        height: parent.height
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignRight
        bold: item.isCurrentUser
        color: item.isCurrentUser ? Theme.text : Theme.ink
    }

    width: Theme.contentWidth - 2 * Theme.gap
    height: 72
    radius: height / 2
    color: isCurrentUser ? Theme.math : Theme.clear

    Cell { id: rank; objectName: "RankText"; width: 108 }
    Cell {
        objectName: "NameText"
        anchors { left: rank.right; right: score.left; leftMargin: Theme.gap }
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    Cell {
        id: score
        objectName: "ScoreText"
        anchors { right: parent.right; rightMargin: 36 }
        width: 168
    }
}
