import Zintari

// One of the single-colour icons in assets/icons.
Picture {
    property string name
    property real size: 72

    width: size
    height: size
    source: name ? "Icons/" + name : ""
    color: Theme.text
}
