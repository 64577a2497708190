import Zintari

// The quieter button on a cream card.
TextButton {
    secondary: true
    border { color: Theme.inkSoft; width: 4 }
}
