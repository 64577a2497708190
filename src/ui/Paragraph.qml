import Zintari

// A label for running text of several lines.
Label {
    lineHeight: 1.2
}
