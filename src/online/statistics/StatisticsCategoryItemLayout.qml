import Zintari

GamesCategoryItemLayout {}
