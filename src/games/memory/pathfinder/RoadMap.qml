pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// "Roadgrid": the map with its sixteen "Crossroad"s and "StartIcon", scaled to its parent.
AspectRatioFitter {
    id: map

    // For a still: per crossing its `answer`, `arrow` and `heading`, and where the route starts.
    property var marks: ({})
    property point start
    property alias startRotation: startIcon.rotation
    readonly property int pitch: width / 4

    objectName: "Roadgrid"
    width: 960
    height: 960

    Picture { anchors.fill: parent; source: "Images/RoadMap" }
    Repeater {
        model: 16

        CrossRoad {
            required property int index

            x: index % 4 * map.pitch
            y: Math.floor(index / 4) * map.pitch
            width: map.pitch
            height: map.pitch
            answer: map.marks[index]?.answer ?? ""
            arrow: map.marks[index]?.arrow ?? ""
            heading: map.marks[index]?.heading ?? 0
        }
    }
    Picture {
        id: startIcon
        objectName: "StartIcon"
        x: (map.start.x + 0.5) * map.pitch - width / 2
        y: (map.start.y + 0.5) * map.pitch - height / 2
        width: 148
        height: width
        source: "Images/RouteStart"
    }
}
