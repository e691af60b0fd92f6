/*
 * Holds the category names in number order and derives the professional mark from the name itself,
 * so there is no separate flag to keep in step.
 */
#include "nutrition/category_names.h"

// A name's place is its category number, so inserting or moving one renumbers those after it.
// CategorySearch recognizes the last two by their exact text. Too few names would still compile
// and leave empty ones at the end.
const std::array<std::string_view, kCategoryCount> CategoryNames = {
    "Alcohol", "Baby Foods", "Baby Foods (A)", "Beans", "Beans (A)", "Beef", "Beef (A1)", "Beef (A2)",
    "Beef (A3)", "Beef (A4)", "Beverages", "Beverages (A)", "Breads", "Breads (A)", "Cakes", "Cakes (A)",
    "Candy", "Cereal", "Cereal (A)", "Cheese", "Cheese (A)", "Chicken", "Chicken (A)", "Condiments/Spread",
    "Cookies/Snacks", "Dairy", "Desserts", "Eggs", "Ethnic Foods", "Fast Foods", "Fish", "Fruit Fresh/Cookd",
    "Fruit -Frozen", "Fruit Can/Dried", "Grains", "Grains (A)", "Juice", "Lamb", "Lamb (A)", "Lunch Meats",
    "Meat -Various", "Nuts", "Nuts (A)", "Oils/Fats", "Oils/Fats (A)", "Pancakes/Waffles", "Pasta", "Pies",
    "Pies (A)", "Pork", "Pork (A)", "Poultry", "Prepared Foods", "Recipe Items", "Recipe Items (A)",
    "Salads/Dressings", "Sauces", "Sausages/Franks", "Seafood", "Soups", "Soups (A)", "Spices", "Turkey",
    "Turkey (A)", "Veal", "Veal (A)", "Vege Green/Fresh", "Vege Green/Frozen", "Vege Green/CanDry",
    "Vege Yellow/Fresh", "Vege Yellow/Frozn", "Vege YellowCanDry", "Burger King", "Carl's Junior",
    "Dairy Queen", "Hardees", "Ke. Fried Chicken", "Long John Silvers", "McDonalds", "Pizza Hut", "Rax",
    "Taco Bell", "Wendy's", "RECIPES", "ADDITIONAL FOODS",
};

bool IsProfessionalCategory(int category) {
    // The range test comes first so that a number outside the table answers false instead of
    // indexing past it.
    return category >= 0 && category < kCategoryCount && CategoryNames[category].ends_with(')');
}
