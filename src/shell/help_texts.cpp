/*
 * Holds the help texts for the screens' controls in two constant tables and looks them up by a
 * control's object name. Each row of the large table carries a screen number, the control's name,
 * a HelpEvent, and the balloon's rectangle and text. FindHelpText returns the first row whose name
 * matches, whatever screen is asking. The trading screens' buttons have a second table, searched
 * by ButtonHelp, where a Maximum button's text depends on the start button passed with it. Both
 * searches walk their table from the top, so the first matching row wins.
 */
#include "shell/help_texts.h"

namespace gusherton {
namespace {

// Texts are kept exactly as the game has always shown them, slips of spelling included.
constexpr HelpTextRow kRows[] = {
    {0, "mainLabel11", HelpEvent::RightUp, 207, 399, 423, 38,
     "Your current net worth.  Your net worth is the value of all your assets minus your liabilities.  Your goal is to "
     "reach a net worth of $1 billion."},
    {0, "TheLabel(72)", HelpEvent::Caption, 207, 399, 423, 38,
     "Your current net worth.  Your net worth is the value of all your assets minus your liabilities.  Your goal is to "
     "reach a net worth of $1 billion."},
    {0, "mainLabel12", HelpEvent::RightUp, 207, 412, 423, 25, "Your total cash available to make purchases."},
    {0, "TheLabel(73)", HelpEvent::Caption, 207, 412, 423, 25, "Your total cash available to make purchases."},
    {0, "mainLabel13", HelpEvent::RightUp, 207, 399, 423, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {0, "TheLabel(74)", HelpEvent::Caption, 207, 399, 423, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {0, "mainLabel14", HelpEvent::RightUp, 207, 412, 423, 25,
     "The total number of plots you currently own in all of the counties."},
    {0, "TheLabel(182)", HelpEvent::Caption, 207, 412, 423, 25,
     "The total number of plots you currently own in all of the counties."},
    {0, "mainLabel15", HelpEvent::RightUp, 207, 412, 423, 25,
     "The total number of oil wells you have drilled in all of your plots."},
    {0, "TheLabel(75)", HelpEvent::Caption, 207, 412, 423, 25,
     "The total number of oil wells you have drilled in all of your plots."},
    {0, "mainLabel16", HelpEvent::RightUp, 207, 399, 423, 38,
     "The total amount of oil available to you in your plots.  This crude must be drilled out of the ground before it "
     "can be used."},
    {0, "TheLabel(76)", HelpEvent::Caption, 207, 399, 423, 38,
     "The total amount of oil available to you in your plots.  This crude must be drilled out of the ground before it "
     "can be used."},
    {0, "mainLabel17", HelpEvent::RightUp, 207, 412, 423, 25, "The number of refineries you currently own."},
    {0, "TheLabel(77)", HelpEvent::Caption, 207, 412, 423, 25, "The number of refineries you currently own."},
    {0, "mainLabel18", HelpEvent::RightUp, 207, 386, 423, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {0, "TheLabel(78)", HelpEvent::Caption, 207, 386, 423, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {0, "mainLabel19", HelpEvent::RightUp, 207, 412, 423, 25, "The number of storage units you currently own."},
    {0, "TheLabel(79)", HelpEvent::Caption, 207, 412, 423, 25, "The number of storage units you currently own."},
    {0, "mainLabel20", HelpEvent::RightUp, 207, 373, 423, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {0, "TheLabel(80)", HelpEvent::Caption, 207, 373, 423, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {0, "mainLabel21", HelpEvent::RightUp, 207, 373, 423, 64,
     "The amount of money you owe for storage rent.  If you do not have enough cash by the end of a turn to pay "
     "storage rent, you will owe that amount for one turn.  If you still do not have enough, some of your assets will "
     "be repossessed by the bank."},
    {0, "TheLabel(168)", HelpEvent::Caption, 207, 373, 423, 64,
     "The amount of money you owe for storage rent.  If you do not have enough cash by the end of a turn to pay "
     "storage rent, you will owe that amount for one turn.  If you still do not have enough, some of your assets will "
     "be repossessed by the bank."},
    {0, "mainLabel22", HelpEvent::RightUp, 207, 399, 423, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {0, "TheLabel(64)", HelpEvent::Caption, 207, 399, 423, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {0, "mainLabel26", HelpEvent::RightUp, 207, 360, 423, 77,
     "The amount of taxes you owe.  This amount is subtracted from your cash at the start of every new turn.  It is "
     "about 33% of the difference in one month from the previous one.  If you do not have enough money to pay taxes, "
     "some of your assets will be repossessed by the bank.  If your net worth went down, you will be given a tax "
     "credit."},
    {0, "TheLabel(180)", HelpEvent::Caption, 207, 360, 423, 77,
     "The amount of taxes you owe.  This amount is subtracted from your cash at the start of every new turn.  It is "
     "about 33% of the difference in one month from the previous one.  If you do not have enough money to pay taxes, "
     "some of your assets will be repossessed by the bank.  If your net worth went down, you will be given a tax "
     "credit."},
    {1, "iecLabel12", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {1, "TheLabel(0)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {1, "iecLabel13", HelpEvent::RightUp, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {1, "TheLabel(1)", HelpEvent::Caption, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {1, "iecLabel14", HelpEvent::RightUp, 6, 272, 483, 25, "The cost per gallon to import crude oil."},
    {1, "TheLabel(2)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to import crude oil."},
    {1, "iecLabel16", HelpEvent::RightMove, 6, 259, 483, 38,
     "The maximum amount of crude you can import.  This amount is based off of the cash you have available."},
    {1, "TheLabel(3)", HelpEvent::Caption, 6, 259, 483, 38,
     "The maximum amount of crude you can import.  This amount is based off of the cash you have available."},
    {1, "iecLabel17", HelpEvent::RightUp, 6, 272, 483, 25, "The price per gallon to export crude oil."},
    {1, "TheLabel(4)", HelpEvent::Caption, 6, 272, 483, 25, "The price per gallon to export crude oil."},
    {1, "iecLabel20", HelpEvent::RightUp, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {1, "TheLabel(5)", HelpEvent::Caption, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {1, "iecLabel21", HelpEvent::RightUp, 6, 233, 481, 64,
     "The average cost to you to receive crude oil.  This figure is based off of the amount of crude you receive from "
     "your land plots; the amount of money spent on surveying, land plots, and wells; the amount of crude you "
     "imported; and the amount of cash spent on importing."},
    {1, "TheLabel(6)", HelpEvent::Caption, 6, 233, 481, 64,
     "The average cost to you to receive crude oil.  This figure is based off of the amount of crude you receive from "
     "your land plots; the amount of money spent on surveying, land plots, and wells; the amount of crude you "
     "imported; and the amount of cash spent on importing."},
    {1, "iecLabel22", HelpEvent::RightUp, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {1, "TheLabel(7)", HelpEvent::Caption, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {1, "iecLabel23", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of crude you have imported so far this turn."},
    {1, "TheLabel(8)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of crude you have imported so far this turn."},
    {1, "iecLabel24", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of crude you have exported so far this turn."},
    {1, "TheLabel(9)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of crude you have exported so far this turn."},
    {1, "iecLabel26", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current demand for crude.  You will not be able to export any more than this amount for the current turn."},
    {1, "TheLabel(181)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current demand for crude.  You will not be able to export any more than this amount for the current turn."},
    {2, "refLabel12", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {2, "TheLabel(10)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {2, "refLabel13", HelpEvent::RightUp, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {2, "TheLabel(11)", HelpEvent::Caption, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {2, "refLabel14", HelpEvent::AnyUp, 6, 272, 483, 25, "The cost per gallon to refine lubricants."},
    {2, "TheLabel(12)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to refine lubricants."},
    {2, "refLabel15", HelpEvent::RightUp, 6, 272, 483, 25, "The cost per gallon to refine gasoline."},
    {2, "TheLabel(13)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to refine gasoline."},
    {2, "refLabel16", HelpEvent::RightUp, 6, 272, 483, 25, "The cost per gallon to refine fuel oil."},
    {2, "TheLabel(14)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to refine fuel oil."},
    {2, "refLabel17", HelpEvent::RightUp, 6, 272, 483, 25, "The cost per gallon to refine oil products."},
    {2, "TheLabel(15)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to refine oil products."},
    {2, "refLabel18", HelpEvent::RightUp, 6, 272, 483, 25, "The cost per gallon to refine kerosene."},
    {2, "TheLabel(16)", HelpEvent::Caption, 6, 272, 483, 25, "The cost per gallon to refine kerosene."},
    {2, "refLabel19", HelpEvent::RightUp, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {2, "TheLabel(17)", HelpEvent::Caption, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {2, "refLabel20", HelpEvent::RightUp, 6, 272, 483, 25, "The number of refineries you currently own."},
    {2, "TheLabel(18)", HelpEvent::Caption, 6, 272, 483, 25, "The number of refineries you currently own."},
    {2, "refLabel21", HelpEvent::RightUp, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have alread refined."},
    {2, "refLabel22", HelpEvent::RightUp, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {2, "TheLabel(20)", HelpEvent::Caption, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {2, "refLabel23", HelpEvent::RightUp, 6, 272, 483, 25,
     "The total number of products you have refined during the current turn."},
    {2, "TheLabel(21)", HelpEvent::Caption, 6, 272, 483, 25,
     "The total number of products you have refined during the current turn."},
    {2, "refLabel24", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of lubricants in stock."},
    {2, "TheLabel(22)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of lubricants in stock."},
    {2, "refLabel25", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of gasoline in stock."},
    {2, "TheLabel(23)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of gasoline in stock."},
    {2, "refLabel26", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of fuel oil in stock."},
    {2, "TheLabel(24)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of fuel oil in stock."},
    {2, "refLabel27", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of oil products in stock."},
    {2, "TheLabel(26)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of oil products in stock."},
    {2, "refLabel28", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of kerosene in stock."},
    {2, "TheLabel(25)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of kerosene in stock."},
    {2, "refLabel30", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of lubricants."},
    {2, "TheLabel(148)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of lubricants."},
    {2, "refLabel31", HelpEvent::RightMove, 6, 272, 483, 25, "The current market price per gallon of gasoline."},
    {2, "TheLabel(169)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of gasoline."},
    {2, "refLabel32", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of fuel oil."},
    {2, "TheLabel(170)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of fuel oil."},
    {2, "refLabel33", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of oil products."},
    {2, "TheLabel(171)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of oil products."},
    {2, "refLabel34", HelpEvent::AnyDown, 6, 272, 483, 25, "The current market price per gallon of kerosene."},
    {2, "TheLabel(172)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of kerosene."},
    {2, "TheLabel(19)", HelpEvent::Caption, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {3, "selLabel11", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {3, "TheLabel(27)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {3, "selLabel12", HelpEvent::RightUp, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {3, "TheLabel(28)", HelpEvent::Caption, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {3, "selLabel13", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of lubricants."},
    {3, "TheLabel(29)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of lubricants."},
    {3, "selLabel14", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of gasoline."},
    {3, "TheLabel(30)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of gasoline."},
    {3, "selLabel15", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of fuel oil."},
    {3, "TheLabel(31)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of fuel oil."},
    {3, "selLabel16", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of oil products."},
    {3, "TheLabel(32)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of oil products."},
    {3, "selLabel17", HelpEvent::RightUp, 6, 272, 483, 25, "The current market price per gallon of kerosene."},
    {3, "TheLabel(33)", HelpEvent::Caption, 6, 272, 483, 25, "The current market price per gallon of kerosene."},
    {3, "selLabel19", HelpEvent::RightUp, 6, 272, 483, 25, "The number of storage units you currently own."},
    {3, "TheLabel(35)", HelpEvent::Caption, 6, 272, 483, 25, "The number of storage units you currently own."},
    {3, "selLabel20", HelpEvent::RightUp, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {3, "TheLabel(36)", HelpEvent::Caption, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {3, "selLabel21", HelpEvent::RightUp, 6, 272, 483, 25,
     "The total amount of products that you are selling during the current turn."},
    {3, "TheLabel(37)", HelpEvent::Caption, 6, 272, 483, 25,
     "The total amount of products that you are selling during the current turn."},
    {3, "selLabel22", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of lubricants in stock."},
    {3, "TheLabel(38)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of lubricants in stock."},
    {3, "selLabel23", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of gasoline in stock."},
    {3, "TheLabel(39)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of gasoline in stock."},
    {3, "selLabel24", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of fuel oil in stock."},
    {3, "TheLabel(40)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of fuel oil in stock."},
    {3, "selLabel25", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of oil products in stock."},
    {3, "TheLabel(41)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of oil products in stock."},
    {3, "selLabel26", HelpEvent::RightUp, 6, 272, 483, 25, "The amount of kerosene in stock."},
    {3, "TheLabel(42)", HelpEvent::Caption, 6, 272, 483, 25, "The amount of kerosene in stock."},
    {3, "selLabel28", HelpEvent::RightUp, 6, 246, 483, 51,
     "The price per gallon of lubricants needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "TheLabel(173)", HelpEvent::Caption, 6, 246, 483, 51,
     "The price per gallon of lubricants needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "selLabel29", HelpEvent::RightUp, 6, 246, 483, 51,
     "The price per gallon of gasoline needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "TheLabel(174)", HelpEvent::Caption, 6, 246, 483, 51,
     "The price per gallon of gasoline needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "selLabel30", HelpEvent::RightUp, 6, 246, 483, 51,
     "The price per gallon of fuel oil needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "TheLabel(175)", HelpEvent::Caption, 6, 246, 483, 51,
     "The price per gallon of fuel oil needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "selLabel31", HelpEvent::RightUp, 6, 246, 483, 51,
     "The price per gallon of oil products needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "TheLabel(176)", HelpEvent::Caption, 6, 246, 483, 51,
     "The price per gallon of oil products needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "selLabel32", HelpEvent::RightUp, 6, 246, 483, 51,
     "The price per gallon of kerosene needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {3, "TheLabel(177)", HelpEvent::Caption, 6, 246, 483, 51,
     "The price per gallon of kerosene needed to break even with the cost.  In order to make profit, you must sell "
     "your products higher than this value.  This value includes the amount of money spent to obtain the crude oil as "
     "well as the original refining price of the product."},
    {4, "lblBuySelRef(0)", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {4, "TheLabel(46)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {4, "lblBuySelRef(1)", HelpEvent::RightUp, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {4, "TheLabel(45)", HelpEvent::Caption, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {4, "lblBuySelRef(2)", HelpEvent::RightUp, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {4, "TheLabel(47)", HelpEvent::Caption, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {4, "lblBuySelRef(3)", HelpEvent::RightUp, 6, 272, 483, 25, "The buying cost of refineries."},
    {4, "TheLabel(48)", HelpEvent::Caption, 6, 272, 483, 25, "The buying cost of refineries."},
    {4, "lblBuySelRef(4)", HelpEvent::RightUp, 6, 272, 483, 25, "The selling price of refineries"},
    {4, "TheLabel(49)", HelpEvent::Caption, 6, 272, 483, 25, "The selling price of refineries"},
    {4, "lblBuySelRef(5)", HelpEvent::RightUp, 6, 272, 483, 25,
     "The maximum number of refineries you can currently buy."},
    {4, "TheLabel(50)", HelpEvent::Caption, 6, 272, 483, 25, "The maximum number of refineries you can currently buy."},
    {4, "lblBuySelRef(6)", HelpEvent::RightUp, 6, 272, 483, 25, "The number of refineries you currently own"},
    {4, "TheLabel(51)", HelpEvent::Caption, 6, 272, 483, 25, "The number of refineries you currently own"},
    {4, "lblBuySelRef(7)", HelpEvent::RightUp, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {4, "TheLabel(52)", HelpEvent::Caption, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {4, "lblBuySelRef(8)", HelpEvent::RightUp, 6, 272, 483, 25, "The number of storage units you currently own."},
    {4, "TheLabel(53)", HelpEvent::Caption, 6, 272, 483, 25, "The number of storage units you currently own."},
    {4, "lblBuySelRef(9)", HelpEvent::RightUp, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {4, "TheLabel(54)", HelpEvent::Caption, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {4, "lblBuySelRef(10)", HelpEvent::RightUp, 6, 272, 483, 25,
     "The number of refineries bought in the current turn."},
    {4, "TheLabel(56)", HelpEvent::Caption, 6, 272, 483, 25, "The number of refineries bought in the current turn."},
    {4, "lblBuySelRef(11)", HelpEvent::RightUp, 6, 272, 483, 25, "The number of refineries sold in the current turn."},
    {4, "TheLabel(57)", HelpEvent::Caption, 6, 272, 483, 25, "The number of refineries sold in the current turn."},
    {5, "lblBuySelStor(0)", HelpEvent::RightUp, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {5, "TheLabel(58)", HelpEvent::Caption, 6, 259, 483, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {5, "lblBuySelStor(1)", HelpEvent::RightUp, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {5, "TheLabel(59)", HelpEvent::Caption, 6, 272, 483, 25, "Your total cash available to make purchases."},
    {5, "lblBuySelStor(2)", HelpEvent::RightUp, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {5, "TheLabel(60)", HelpEvent::Caption, 6, 259, 483, 38,
     "The total amount of crude oil available to you.  You can export this crude or refine it."},
    {5, "lblBuySelStor(3)", HelpEvent::RightUp, 6, 272, 483, 25, "The cost of buying a storage unit."},
    {5, "TheLabel(61)", HelpEvent::Caption, 6, 272, 483, 25, "The cost of buying a storage unit."},
    {5, "lblBuySelStor(4)", HelpEvent::RightUp, 6, 272, 483, 25,
     "The amount received per storage unit when selling a storage unit."},
    {5, "TheLabel(62)", HelpEvent::Caption, 6, 272, 483, 25,
     "The amount received per storage unit when selling a storage unit."},
    {5, "lblBuySelStor(5)", HelpEvent::RightUp, 6, 272, 483, 25, "The maximum number of storage units you can buy."},
    {5, "TheLabel(63)", HelpEvent::Caption, 6, 272, 483, 25, "The maximum number of storage units you can buy."},
    {5, "lblBuySelStor(6)", HelpEvent::RightUp, 6, 272, 483, 25, "The number of storage units you currently own."},
    {5, "TheLabel(65)", HelpEvent::Caption, 6, 272, 483, 25, "The number of storage units you currently own."},
    {5, "lblBuySelStor(7)", HelpEvent::RightUp, 6, 272, 483, 25, "The number of refineries you currently own."},
    {5, "TheLabel(66)", HelpEvent::Caption, 6, 272, 483, 25, "The number of refineries you currently own."},
    {5, "lblBuySelStor(8)", HelpEvent::RightUp, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {5, "TheLabel(67)", HelpEvent::Caption, 6, 246, 481, 51,
     "The amount of crude you are able to refine for this turn.  This is equal to the number of refineries you own, "
     "times 25,000,000, minus any crude you have already refined."},
    {5, "lblBuySelStor(9)", HelpEvent::RightUp, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {5, "TheLabel(68)", HelpEvent::Caption, 6, 233, 481, 64,
     "The amount of storage you have available.  This value is equal to the number of storage units, times 15,000,000, "
     "minus any crude or products you currently have in storage.  If you have more products or crude than can fit in "
     "your storage units, you will have to rent storage."},
    {5, "lblBuySelStor(10)", HelpEvent::RightUp, 6, 272, 483, 25,
     "The number of storage units bought in the current turn."},
    {5, "TheLabel(69)", HelpEvent::Caption, 6, 272, 483, 25, "The number of storage units bought in the current turn."},
    {5, "lblBuySelStor(11)", HelpEvent::RightUp, 6, 272, 483, 25,
     "The number of storage units sold in the current turn."},
    {5, "TheLabel(70)", HelpEvent::Caption, 6, 272, 483, 25, "The number of storage units sold in the current turn."},
    {6, "TheLabel(82)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(89)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(95)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(101)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(107)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(113)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "TheLabel(83)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(90)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(96)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(102)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(108)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(114)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "TheLabel(84)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(91)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(97)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(103)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(109)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(115)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "TheLabel(85)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(92)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(98)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(104)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(110)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(116)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "TheLabel(86)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(93)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(99)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(105)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(111)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(117)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "TheLabel(87)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(118)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(119)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(120)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(121)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(122)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "TheLabel(123)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(124)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(125)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(126)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(127)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(128)", HelpEvent::Caption, 8, 408, 489, 25, "The average amount of oil in each plot in this county."},
    {6, "TheLabel(129)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    {6, "TheLabel(130)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    {6, "TheLabel(131)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    {6, "TheLabel(132)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    {6, "TheLabel(133)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    {6, "TheLabel(134)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average strike percentage for each plot in this county."},
    // The figures inside the county boxes: any release closes the balloon first, the right one explains.
    {6, "lblPlotsSale(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblPlotsSale(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblPlotsSale(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblPlotsSale(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblPlotsSale(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblPlotsSale(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots the you currently own in this county."},
    {6, "lblOwnedPlots(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblOwnedPlots(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblOwnedPlots(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblOwnedPlots(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblOwnedPlots(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblOwnedPlots(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of plots currently able to be purchased in this county."},
    {6, "lblPlotPrice(0)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblPlotPrice(1)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblPlotPrice(2)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblPlotPrice(3)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblPlotPrice(4)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblPlotPrice(5)", HelpEvent::Caption, 8, 408, 489, 25, "The average price for a plot in this county."},
    {6, "lblDepletionRate(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblDepletionRate(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblDepletionRate(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblDepletionRate(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblDepletionRate(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblDepletionRate(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil received from this county each turn."},
    {6, "lblReservesRemain(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblReservesRemain(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblReservesRemain(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblReservesRemain(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblReservesRemain(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblReservesRemain(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The total amount of crude oil still available to be drilled in this county."},
    {6, "lblWellsOwned(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblWellsOwned(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblWellsOwned(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblWellsOwned(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblWellsOwned(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblWellsOwned(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The number of wells owned in all the plots in this county."},
    {6, "lblOilReserves(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblOilReserves(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblOilReserves(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblOilReserves(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblOilReserves(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblOilReserves(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The amount of oil available for drilling in the entire county."},
    {6, "lblAvgStrikePercent(0)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    {6, "lblAvgStrikePercent(1)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    {6, "lblAvgStrikePercent(2)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    {6, "lblAvgStrikePercent(3)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    {6, "lblAvgStrikePercent(4)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    {6, "lblAvgStrikePercent(5)", HelpEvent::Caption, 8, 408, 489, 25,
     "The average percentage that a drill will find oil for each plot in this county."},
    // The land-plot screen's own controls: the map and the map-type labels close the balloon on any
    // release; the mode labels close it on the press (their MouseDown).
    {7, "cmdSelDiffCounty", HelpEvent::RightUp, 8, 408, 617, 25, "Takes you back to the select county screen."},
    {7, "optMap(0)", HelpEvent::Caption, 8, 395, 617, 38,
     "Displays the county map.  The county map simply shows the different plots each with their own representative "
     "color."},
    {7, "optMap(1)", HelpEvent::Caption, 8, 395, 617, 38,
     "Displays the survey map.  The survey map displays all of the plots with the amount of oil remaining in each "
     "plot, surveyed or sold plots, etc."},
    {7, "optMap(2)", HelpEvent::Caption, 8, 395, 617, 38,
     "Displays the strike percentage map.  The strike percentage map compares the strike percentages of each plot to "
     "the others."},
    {7, "optMap(3)", HelpEvent::Caption, 8, 408, 617, 25,
     "Displays the land value map.  The land value map compares the land values of each plot to the others."},
    {7, "optMap(4)", HelpEvent::Caption, 8, 395, 617, 38,
     "Displays the pumping rate map.  The pumping rate map compares the pumping rates of each plot to the others."},
    {7, "pctLandPlot", HelpEvent::Caption, 8, 408, 617, 25,
     "The county snapshot.  Click on this area to select plots and view information about each plot."},
    {7, "optSelectPlot(0)", HelpEvent::RightUp, 8, 408, 617, 25,
     "Sets single-selection mode.  Allows you to survey / purchase / drill wells on / sell one plot at a time."},
    {7, "optSelectPlot(1)", HelpEvent::RightUp, 8, 395, 617, 38,
     "Sets multiple-selection mode.  Allows you to survey / purchase / drill wells on / sell more than one plot at a "
     "time."},
    {7, "optSelectPlot(2)", HelpEvent::RightUp, 8, 408, 617, 25,
     "Sets all-selection mode.  Allows you to survey / purchase / drill wells on / sell all plots at one time."},
    {7, "optDoSurvey", HelpEvent::RightUp, 8, 408, 617, 25,
     "Allows you to survey one or more plots.  Click this button to begin a survey operation."},
    {7, "optDoPurchasePlot", HelpEvent::RightUp, 8, 408, 617, 25,
     "Allows you to purchase a plot.  Click this button to begin a purchase operation."},
    {7, "optDoDrillWells", HelpEvent::RightUp, 8, 408, 617, 25,
     "Allows you to drill wells on the selected plot.  Click this button to begin a drill wells operation."},
    {7, "optDoSellPlot", HelpEvent::RightUp, 8, 408, 617, 25,
     "Allows you to sell the currently selected plot.  Click this button to begin a selling operation."},
    {7, "cmdLPOK", HelpEvent::RightUp, 8, 408, 617, 25,
     "Completes an operation currently in progress (surveying, purchasing, drilling wells, or selling)."},
    {7, "cmdLPCancel", HelpEvent::RightUp, 8, 395, 617, 38,
     "Cancels an operation currently in progress (surveying, purchasing, drilling wells, or selling)."},
    {7, "lblLandPlot(0)", HelpEvent::RightUp, 8, 395, 617, 38,
     "The value of the currently selected plot.  This is the amount of cash required to purchase the plot if you do "
     "not currently own it.   Otherwise, it specifies the amount you can sell the land for."},
    {7, "TheLabel(81)", HelpEvent::Caption, 8, 395, 617, 38,
     "The value of the currently selected plot.  This is the amount of cash required to purchase the plot if you do "
     "not currently own it.   Otherwise, it specifies the amount you can sell the land for."},
    {7, "lblLandPlot(1)", HelpEvent::RightUp, 8, 408, 617, 25, "The number of oil wells currently on the plot."},
    {7, "TheLabel(88)", HelpEvent::Caption, 8, 408, 617, 25, "The number of oil wells currently on the plot."},
    {7, "lblLandPlot(2)", HelpEvent::RightUp, 8, 408, 617, 25, "The amount of oil received from each well each turn."},
    {7, "TheLabel(94)", HelpEvent::Caption, 8, 408, 617, 25, "The amount of oil received from each well each turn."},
    {7, "lblLandPlot(3)", HelpEvent::RightUp, 8, 408, 617, 25,
     "The cost of each well.  Usually, the lower the pumping rate, the lower the cost per well."},
    {7, "TheLabel(100)", HelpEvent::Caption, 8, 408, 617, 25,
     "The cost of each well.  Usually, the lower the pumping rate, the lower the cost per well."},
    {7, "lblLandPlot(4)", HelpEvent::RightUp, 8, 395, 617, 38,
     "The likelihood that drilling a well will strike an oil reserve.  On average the number of wells that will "
     "successfully drill oil is the number of wells you drilled times the strike percentage."},
    {7, "TheLabel(106)", HelpEvent::Caption, 8, 395, 617, 38,
     "The likelihood that drilling a well will strike an oil reserve.  On average the number of wells that will "
     "successfully drill oil is the number of wells you drilled times the strike percentage."},
    {7, "lblLandPlot(5)", HelpEvent::RightUp, 8, 408, 617, 25,
     "The total amount of oil remaining in the plot and available for drilling."},
    {7, "TheLabel(112)", HelpEvent::Caption, 8, 408, 617, 25,
     "The total amount of oil remaining in the plot and available for drilling."},
    {7, "lblLandPlot(6)", HelpEvent::RightUp, 8, 408, 617, 25,
     "The number of gallons depleted from the plot each turn."},
    {7, "TheLabel(135)", HelpEvent::Caption, 8, 408, 617, 25,
     "The number of gallons depleted from the plot each turn."},
    {7, "lblLandPlot(7)", HelpEvent::RightUp, 8, 408, 617, 25,
     "The month at which the current plot will be completely depleted of oil."},
    {7, "TheLabel(136)", HelpEvent::Caption, 8, 408, 617, 25,
     "The month at which the current plot will be completely depleted of oil."},
    {7, "lblLandPlot(8)", HelpEvent::RightUp, 8, 408, 617, 25, "The total size of the plot."},
    {7, "TheLabel(137)", HelpEvent::Caption, 8, 408, 617, 25, "The total size of the plot."},
    {7, "lblLandPlot(9)", HelpEvent::RightUp, 8, 395, 617, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {7, "TheLabel(138)", HelpEvent::Caption, 8, 395, 617, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {7, "lblLandPlot(10)", HelpEvent::RightUp, 8, 408, 617, 25,
     "The total amount of the current operation (surveying, purchasing, drilling wells, or selling)."},
    {7, "lblLandPlot(11)", HelpEvent::RightUp, 8, 408, 617, 25, "The name of the current county."},
    {7, "lblLandPlot(12)", HelpEvent::RightUp, 8, 395, 617, 38,
     "Quick information about the currently selected plot, including whether or not it has been surveyed, purchased, "
     "improved, or sold."},
    {7, "lblLandPlot(13)", HelpEvent::RightUp, 8, 408, 617, 25, "The name of the currently selected plot."},
    {7, "TheLabel(178)", HelpEvent::Caption, 8, 408, 617, 25,
     "Specify the number of wells you would like to drill on each selected plot here."},
    {8, "TheLabel(139)", HelpEvent::Caption, 8, 355, 617, 38,
     "Specifies the graph set that is currently displayed.  Click the green arrows to switch between graph sets."},
    {9, "lblBank(0)", HelpEvent::RightUp, 8, 267, 481, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {9, "TheLabel(151)", HelpEvent::Caption, 8, 267, 481, 38,
     "The current month.  The game starts on the same month as the one stored in your computer's internal clock.  The "
     "game ends 10 years later."},
    {9, "lblBank(1)", HelpEvent::RightUp, 8, 267, 481, 38,
     "Your current net worth.  Your net worth is the value of all your assets minus your liabilities.  Your goal is to "
     "reach a net worth of $1 billion."},
    {9, "TheLabel(152)", HelpEvent::Caption, 8, 267, 481, 38,
     "Your current net worth.  Your net worth is the value of all your assets minus your liabilities.  Your goal is to "
     "reach a net worth of $1 billion."},
    {9, "lblBank(2)", HelpEvent::RightUp, 8, 280, 481, 25, "Your total cash available to make purchases."},
    {9, "TheLabel(153)", HelpEvent::Caption, 8, 280, 481, 25, "Your total cash available to make purchases."},
    {9, "lblBank(3)", HelpEvent::RightUp, 8, 280, 481, 25, "The number of loans you currently have."},
    {9, "TheLabel(154)", HelpEvent::Caption, 8, 280, 481, 25, "The number of loans you currently have."},
    {9, "lblBank(4)", HelpEvent::RightUp, 8, 280, 481, 25, "The total amount of all the loans you currently have."},
    {9, "TheLabel(155)", HelpEvent::Caption, 8, 280, 481, 25, "The total amount of all the loans you currently have."},
    {9, "lblBank(5)", HelpEvent::RightUp, 8, 267, 481, 38,
     "The current interest rate.  This value fluctuates based on the value of the refinable products."},
    {9, "TheLabel(156)", HelpEvent::Caption, 8, 267, 481, 38,
     "The current interest rate.  This value fluctuates based on the value of the refinable products."},
    {9, "lblBank(6)", HelpEvent::RightUp, 8, 254, 481, 51,
     "Your credit rating.  This value determines how large the loan you can take out will be.  If your credit rating "
     "is 'AAA', you can take out as much as 75% of your total net worth; if it is 'D', you cannot take out a loan at "
     "all."},
    {9, "TheLabel(157)", HelpEvent::Caption, 8, 254, 481, 51,
     "Your credit rating.  This value determines how large the loan you can take out will be.  If your credit rating "
     "is 'AAA', you can take out as much as 75% of your total net worth; if it is 'D', you cannot take out a loan at "
     "all."},
    {9, "lblBank(7)", HelpEvent::RightUp, 8, 267, 481, 38,
     "The maximum amount you can loan.  This value depends on the amount of the loans you currently have outstanding "
     "and your credit rating."},
    {9, "TheLabel(158)", HelpEvent::Caption, 8, 267, 481, 38,
     "The maximum amount you can loan.  This value depends on the amount of the loans you currently have outstanding "
     "and your credit rating."},
    {9, "lblBank(8)", HelpEvent::RightUp, 8, 280, 481, 25, "The balance of the currently selected loan."},
    {9, "TheLabel(159)", HelpEvent::Caption, 8, 280, 481, 25, "The balance of the currently selected loan."},
    // The interest-type text wraps to three lines in the program's font: it gets the three-line box
    // of the band, with the same bottom edge, rather than losing its last line.
    {9, "lblBank(9)", HelpEvent::RightUp, 8, 254, 481, 51,
     "The interest type of the selected loan.  The interest rate on a fixed-rate loan will remain constant throughout "
     "the life of the loan, while the interest rate on a variable-rate loan will depend on the current interest rate."},
    {9, "TheLabel(160)", HelpEvent::Caption, 8, 254, 481, 51,
     "The interest type of the selected loan.  The interest rate on a fixed-rate loan will remain constant throughout "
     "the life of the loan, while the interest rate on a variable-rate loan will depend on the current interest rate."},
    {9, "lblBank(10)", HelpEvent::RightUp, 8, 280, 481, 25, "The interest rate for the selected loan."},
    {9, "TheLabel(161)", HelpEvent::Caption, 8, 280, 481, 25, "The interest rate for the selected loan."},
    {9, "lblBank(11)", HelpEvent::RightUp, 8, 280, 481, 25,
     "The amount you will have to pay on interest on the loan for this month."},
    {9, "TheLabel(162)", HelpEvent::Caption, 8, 280, 481, 25,
     "The amount you will have to pay on interest on the loan for this month."},
    {9, "lblBank(12)", HelpEvent::RightUp, 8, 280, 481, 25,
     "The amount you will pay off of the balance on the currently selected loan at the end of the turn."},
    {9, "TheLabel(163)", HelpEvent::Caption, 8, 280, 481, 25,
     "The amount you will pay off of the balance on the currently selected loan at the end of the turn."},
    {9, "lblBank(13)", HelpEvent::RightUp, 8, 280, 481, 25,
     "The total amount you will have to pay at the end of the turn for the currently selected loan."},
    {9, "TheLabel(164)", HelpEvent::Caption, 8, 280, 481, 25,
     "The total amount you will have to pay at the end of the turn for the currently selected loan."},
    {9, "lblBank(14)", HelpEvent::RightUp, 8, 280, 481, 25,
     "The date the currently selected loan will be completely paid off."},
    {9, "TheLabel(165)", HelpEvent::Caption, 8, 280, 481, 25,
     "The date the currently selected loan will be completely paid off."},
    {9, "lblBank(16)", HelpEvent::RightUp, 8, 280, 481, 25,
     "The amount you owe for the currently selected loan due to missed payments."},
    {9, "TheLabel(166)", HelpEvent::Caption, 8, 280, 481, 25,
     "The amount you owe for the currently selected loan due to missed payments."},
    {9, "optInterestType(0)", HelpEvent::Option, 8, 254, 481, 51,
     "Click this option to set the interest type of the new loan to 'Fixed'.  The interest rate will remain constant "
     "during the life of the loan, and will be set to 3% higher than the current interest rate."},
    {9, "optInterestType(1)", HelpEvent::Option, 8, 267, 481, 38,
     "Click this option to set the interest type of the new loan to 'Variable'.  The interest rate will fluctuate "
     "according to the current interest rate."},
    {9, "TheLabel(167)", HelpEvent::Caption, 8, 267, 481, 38,
     "The list of loans you have outstanding.  Click the green arrows to flip between them."},
};

// The trading screens' buttons: the button, the start button of the operation a Maximum button's text
// belongs to ("" for any), the text.
struct ButtonHelpRow {
    // Matched against the whole object name, exactly, case included.
    const char* Button;
    // An empty literal is the wildcard; ButtonHelp detects it by its first character.
    const char* Operation;
    // Latin-1 text, turned into a QString only when it is returned.
    const char* Text;
};

// Holds 28 rows. Each of the four Maximum buttons (cmdMaxImpExp, cmdBsrMax, cmdBssuMax, cmdBnkMax)
// has two rows that differ only in their operation, one for each start button on its screen. Every
// other button, cmdRefMax and cmdSelMax included, has a single wildcard row that serves any
// operation. Because the first match wins, a wildcard row placed above a Maximum button's pair
// would hide both rows of the pair.
constexpr ButtonHelpRow kButtonRows[] = {
    {"cmdImpCrude", "", "Click this button to import crude."},
    {"cmdExpCrude", "", "Click this button to export crude."},
    {"cmdMaxImpExp", "cmdImpCrude", "Click this button to specify the maximum amount you can import."},
    {"cmdMaxImpExp", "cmdExpCrude", "Click this button to specify the maximum amount you can export."},
    {"cmdRefLubs", "", "Click this button to refine lubricants."},
    {"cmdRefGas", "", "Click this button to refine gasoline."},
    {"cmdRefFuel", "", "Click this button to refine fuel oil."},
    {"cmdRefOil", "", "Click this button to refine oil products."},
    {"cmdRefKero", "", "Click this button to refine kerosene."},
    {"cmdRefMax", "", "Click this button to set the amount to refine to the maximum amount possible."},
    {"cmdSelLubs", "", "Click this button to sell lubricants, if available."},
    {"cmdSelGas", "", "Click this button to sell gasoline, if available."},
    {"cmdSelFuel", "", "Click this button to sell fuel oil, if available."},
    {"cmdSelOil", "", "Click this button to sell oil products, if available."},
    {"cmdSelKerosene", "", "Click this button to sell kerosene, if available."},
    {"cmdSelMax", "", "Click this button to set the amount to sell to all of the product you have in stock."},
    {"cmdBuyRef", "", "Click this button to buy refineries."},
    {"cmdSelRef", "", "Click this button to sell refineries."},
    {"cmdBsrMax", "cmdBuyRef", "Sets the number of refineries to buy to maximum."},
    {"cmdBsrMax", "cmdSelRef", "Sets the number of refineries to sell to maximum."},
    {"cmdBuyStor", "", "Click this button to buy storage units."},
    {"cmdSelStor", "", "Click this button to sell some of your storage units."},
    {"cmdBssuMax", "cmdBuyStor", "Sets the number of storage units to buy to maximum."},
    {"cmdBssuMax", "cmdSelStor", "Sets the number of storage units to sell to maximum."},
    {"cmdBnkApply", "", "Click this button to apply for a new loan."},
    {"cmdBnkPayment", "", "Click this button to pay off some or all of the balance on the current loan."},
    {"cmdBnkMax", "cmdBnkApply",
     "Click this button to set the amount of the new loan to the maximum you can currently take out."},
    {"cmdBnkMax", "cmdBnkPayment",
     "Click this button to set the amount of the payment to the balance of the current loan."},
};

}  // namespace

// The span covers the whole static table, so it stays valid for the life of the program. The four
// figures after a row's event are the balloon's left, top, width and height. Heights are 12 plus
// 13 per line of text, from 25 for one line to 77 for five. On each screen the top moves up as the
// height grows, so the bottom edge stays fixed: 399 + 38 and 412 + 25 both end at 437 on screen 0,
// and 259 + 38 and 233 + 64 both end at 297 on the trading screens.
std::span<const HelpTextRow> HelpTextRows() { return kRows; }

// Only the name is compared; a row's screen number is not consulted, so a name finds the same row
// from any screen. The county overview's captions are listed under the same TheLabel numbers as
// county_captions' table, and each caption's text follows its row there. For example, TheLabel(87)
// and TheLabel(118) to TheLabel(122), row 5 of boxes 0 to 5, all carry the wells-owned text.
const HelpTextRow* FindHelpText(QStringView control) {
    // A linear walk over the whole table, once per lookup. A name listed twice would only ever
    // find its first row.
    for (const HelpTextRow& row : kRows) {
        // The view is compared with a Latin-1 view of the literal, so no QString is built for each
        // row.
        if (control == QLatin1StringView(row.Control)) return &row;
    }
    // A control with no help gives nullptr, which the caller must check before reading the row.
    return nullptr;
}

// Worked case: cmdMaxImpExp with cmdExpCrude skips the cmdImpCrude row and returns the export
// text. The same button with an empty operation matches neither of its rows. A button with a
// wildcard row gets its text whatever operation is passed.
QString ButtonHelp(const QString& button, const QString& operation) {
    for (const ButtonHelpRow& row : kButtonRows) {
        // Rows for other buttons are skipped before their operation is looked at.
        if (button != QLatin1StringView(row.Button)) continue;
        // A row with an empty operation matches any operation, including none.
        if (*row.Operation == '\0' || operation == QLatin1StringView(row.Operation)) {
            return QString::fromLatin1(row.Text);
        }
    }
    // An unknown button, or a Maximum button whose operation matches neither of its rows, gets an
    // empty QString.
    return {};
}

}  // namespace gusherton
