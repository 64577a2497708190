import Zintari

Label {
    size: Theme.titleSize
    bold: true
}
