import Zintari

// The cart in its place on the shop's stage, with its basket in the middle.
Picture {
    x: 152
    y: 120
    width: 600
    height: 600
    source: "Images/GroceryCart"
}
