// The function names of the 25 interface languages, written by
// scripts/make_function_names.py from formula/functionlist.inc and the
// lists in formula/functionnames/; change those and run the script.
// The English blocks hold one row per descriptor, sorted by name in the
// order of CompareWordsNoCase; every other language lists only the names that
// differ from the English ones, and catalogue.cpp makes its blocks from
// those.  Hints are English in every language.
#include "formula/catalogue.h"

// clang-format off
namespace {
// The arrays are numbered in the order of first use by the three tables below: 0 to 359 come from
// the built-in block, 360 to 375 from the add-in block and 376 to 433 from the newer one. Rows
// with the same argument list point at one array, so ABS, FACT, the add-in BIN2DEC and the newer
// ACOT all show this text. Changing one array therefore changes the hint of every row that points
// at it.
constexpr char16_t kFunctionHint0[] = u"number";
// The name blocks hold pointers to these arrays, and MakeLanguageBlock copies the pointers along
// with the rows. A translated block thus shows the very same array as the English one. That works
// because the arrays have static storage and outlive every block made from them.
constexpr char16_t kFunctionHint1[] = u"ref_text,reference";
// ACCRINT has a row in two id spaces with different argument lists. The built-in row 0x01D5 takes
// this one, with eight names ending in [calc_method]; the add-in row 0x0001 takes
// kFunctionHint360, which stops at [basis]. The two arrays cannot be merged by function name.
constexpr char16_t kFunctionHint2[] = u"issue,first_interest,settlement,rate,par,frequency,[basis],[calc_method]";
// ACCRINTM, unlike ACCRINT, has the same list in both spaces, so the built-in row 0x01D6 and the
// add-in row 0x0002 share this array. [par] stands in brackets ahead of [basis], so the basis is
// still the fifth argument when par is left empty.
constexpr char16_t kFunctionHint3[] = u"issue,settlement,rate,[par],[basis]";
// ACTIVATE (0x8067) and its dialog form ACTIVATE? (0x9067) share this list. Their numbers differ
// by 0x1000, the distance between kMacroCommandBase and kDialogFormBase. Sharing is not a rule for
// such pairs: ALIGNMENT has a hint while ALIGNMENT? has a null one, so the hint has to be read
// from the row itself and not from its partner.
constexpr char16_t kFunctionHint4[] = u"[window_text],[pane_num]";
// Both neighbours of ACTIVATE, ACTIVATE.NEXT and ACTIVATE.PREV, use this text. It names one
// optional workbook, whereas ACTIVATE itself takes a window and a pane from the array above.
constexpr char16_t kFunctionHint5[] = u"[workbook_text]";
// Rows that point here have a hint pointer that is not null, which keeps them apart from rows
// whose hint is nullptr. PI and NOW point here, while ADD.ARROW holds nullptr. Code that shows a
// hint has to test the pointer before it reads the text, and must not treat the two cases as one.
constexpr char16_t kFunctionHint6[] = u"";
// Fourteen optional names, shared by ACTIVE.CELL.FONT and FONT.PROPERTIES; the dialog form
// FONT.PROPERTIES? has a null hint. FORMAT.FONT covers similar ground with kFunctionHint141, but
// there the bold and italic settings are separate arguments and the order differs, so positions
// cannot be carried from one list to the other.
constexpr char16_t kFunctionHint7[] = u"[font],[font_style],[size],[strikethrough],[superscript],[subscript],[outline],[shadow],[underline],[color],[normal],[background],[start_char],[char_count]";
// ADD.BAR and SHOW.BAR may leave the bar number out. DELETE.BAR may not, and so has an array of
// its own, kFunctionHint93, with the same name but no brackets.
constexpr char16_t kFunctionHint8[] = u"[bar_num]";
// The first two names, bar_num and menu, open the lists of the other menu command functions as
// well (CHECK.COMMAND, ENABLE.COMMAND, RENAME.COMMAND, DELETE.COMMAND). Here the third is
// command_ref, a reference, where those four take a command.
constexpr char16_t kFunctionHint9[] = u"bar_num,menu,command_ref,[position],[menu_position]";
constexpr char16_t kFunctionHint10[] = u"bar_num,menu_ref,[position]";
// ADD.TOOLBAR identifies its bar by bar_id, where ADD.BAR and the menu functions say bar_num.
// DELETE.TOOLBAR and RESET.TOOLBAR take the bar_id alone, from kFunctionHint98.
constexpr char16_t kFunctionHint11[] = u"bar_id,[tool_ref]";
// ADDRESS needs the two numbers; the three names in brackets may be left out from the right or
// skipped by position. To give sheet_text alone a formula still needs the commas for abs_num and
// a1, because sheet_text is the fifth argument.
constexpr char16_t kFunctionHint12[] = u"row_num,column_num,[abs_num],[a1],[sheet_text]";
constexpr char16_t kFunctionHint13[] = u"message_text,[type_num],[help_ref]";
constexpr char16_t kFunctionHint14[] = u"[horiz_align],[wrap],[vert_align],[orientation],[add_indent]";
// Four rows share this list: AMORDEGRC and AMORLINC in the built-in block (0x01D2, 0x01D3) and
// again in the add-in block (0x0003, 0x0004). An edit made for one of them reaches the other
// three.
constexpr char16_t kFunctionHint15[] = u"cost,date_purchased,first_period,salvage,period,rate,[basis]";
// A name with a number followed by dots inside the brackets means that the argument repeats: AND
// takes logical1, then as many more as the function allows. The text gives no upper limit; that is
// the length of the descriptor's classes string. OR and the newer XOR share the array.
constexpr char16_t kFunctionHint16[] = u"logical1,[logical2,...]";
// APP.MOVE and APP.SIZE use this text in both the plain and the dialog form, four rows in all.
// ATAN2 has the same two names without brackets in kFunctionHint23, since there neither may be
// missing; the brackets alone make these two different arrays.
constexpr char16_t kFunctionHint17[] = u"[x_num],[y_num]";
// APP.TITLE and WINDOW.TITLE may be called without a text. The single-text worksheet functions
// such as LEN and UPPER need theirs and point at kFunctionHint21 instead.
constexpr char16_t kFunctionHint18[] = u"[text]";
constexpr char16_t kFunctionHint19[] = u"reference";
constexpr char16_t kFunctionHint20[] = u"[name_text],[type],[reference]";
// One required text, used by rows of the built-in block (LEN, TRIM, VALUE and others) and of the
// newer block (ARABIC, DETECTLANGUAGE, ENCODEURL, UNICODE). A wording that suits only one of them
// would be shown for the rest too.
constexpr char16_t kFunctionHint21[] = u"text";
constexpr char16_t kFunctionHint22[] = u"[macro_ref]";
constexpr char16_t kFunctionHint23[] = u"x_num,y_num";
constexpr char16_t kFunctionHint24[] = u"attach_to_num,[series_num],[point_num]";
// The list of the functions that take any run of numbers: SUM, MAX, MEDIAN and others in the
// built-in block, GCD, LCM and MULTINOMIAL in both older blocks, and STDEV.P or VAR.S among the
// newer rows. The first argument stands outside the brackets, so an empty call does not fit it.
constexpr char16_t kFunctionHint25[] = u"number1,[number2,...]";
// This differs from the array above in saying value where that says number. COUNT, COUNTA and the
// variants with a final A (AVERAGEA, MAXA, MINA, STDEVA, STDEVPA, VARA, VARPA) use it, so AVERAGE
// and AVERAGEA show different hints although their argument shapes are alike.
constexpr char16_t kFunctionHint26[] = u"value1,[value2,...]";
// AVERAGEIF puts the range to average last and lets it be left out. AVERAGEIFS, in the next array,
// has it first and requires it. SUMIF and SUMIFS differ in the same way (kFunctionHint319 and
// kFunctionHint320), so a call cannot be turned from one form to the other by adding arguments at
// the end.
constexpr char16_t kFunctionHint27[] = u"range,criteria,[average_range]";
// The brackets hold a pair followed by dots, which means that criteria_range2 and criteria2 come
// together and the pair repeats. After average_range the arguments therefore run in twos: a call
// with two conditions has 1 + 2 + 2 = 5 arguments.
constexpr char16_t kFunctionHint28[] = u"average_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
// AXES lists x before y for each axis group. INSERT.TITLE, which has the same four names after
// [chart], lists y before x (kFunctionHint204). The two orders are easily confused when one text
// is edited after the other.
constexpr char16_t kFunctionHint29[] = u"[x_primary],[y_primary],[x_secondary],[y_secondary]";
constexpr char16_t kFunctionHint30[] = u"[tone_num]";
// Eight rows point here: BESSELI, BESSELJ, BESSELK and BESSELY, each in the built-in and in the
// add-in block. The order is the value first and n second.
constexpr char16_t kFunctionHint31[] = u"x,n";
// BETADIST keeps a list of its own because the newer BETA.DIST has a cumulative argument ahead of
// the bounds [A] and [B] (kFunctionHint379). The fourth argument is thus a bound here and the
// cumulative switch there.
constexpr char16_t kFunctionHint32[] = u"x,alpha,beta,[A],[B]";
// The inverse did not change its arguments between the two generations, so BETAINV and the newer
// BETA.INV share this array, unlike the distributions BETADIST and BETA.DIST.
constexpr char16_t kFunctionHint33[] = u"probability,alpha,beta,[A],[B]";
// Used by the base conversions whose result is binary, octal or hexadecimal, such as DEC2HEX and
// BIN2OCT, in both the built-in and the add-in block. The conversions to decimal (BIN2DEC,
// HEX2DEC, OCT2DEC) have no places argument and point at kFunctionHint0.
constexpr char16_t kFunctionHint34[] = u"number,[places]";
constexpr char16_t kFunctionHint35[] = u"number_s,trials,probability_s,cumulative";
// Eleven optional settings in two runs. The first five lines (outline, left, right, top, bottom)
// are followed by shade, and then come five colours in the order of those lines. The colour of the
// line at position n is thus at n + 6: left is second and left_color eighth.
constexpr char16_t kFunctionHint36[] = u"[outline],[left],[right],[top],[bottom],[shade],[outline_color],[left_color],[right_color],[top_color],[bottom_color]";
// Eleven settings for CALCULATION. OPTIONS.CALCULATION has the same first nine names in the same
// order and lacks [alt_exp] and [alt_form]; its text is kFunctionHint253. A change to one of the
// shared nine concerns both arrays.
constexpr char16_t kFunctionHint37[] = u"[type_num],[iter],[max_num],[max_change],[update],[precision],[date_1904],[calc_save],[save_values],[alt_exp],[alt_form]";
// The whole repeated part stands in brackets, starting with argument1, so CALL may have no further
// arguments after type_text. Compare CONCATENATE, where the first member of the repeated run
// stands outside the brackets and is required.
constexpr char16_t kFunctionHint38[] = u"module_text,procedure,type_text,[argument1,...]";
constexpr char16_t kFunctionHint39[] = u"[render_logical]";
// CANCEL.KEY and ERROR both take a switch and an optional macro. They are unrelated rows that
// share the text because it happens to be equal, so a change meant for one needs an array of its
// own.
constexpr char16_t kFunctionHint40[] = u"enable_logical,[macro_ref]";
constexpr char16_t kFunctionHint41[] = u"number,significance";
constexpr char16_t kFunctionHint42[] = u"info_type,[reference]";
constexpr char16_t kFunctionHint43[] = u"[locked],[hidden]";
// The menu functions that act on an existing command end in an optional subcommand: CHECK.COMMAND,
// ENABLE.COMMAND, RENAME.COMMAND and DELETE.COMMAND. The argument special to each one, here check,
// stands before it, so subcommand is fifth in the first three and fourth in DELETE.COMMAND.
constexpr char16_t kFunctionHint44[] = u"bar_num,menu,command,check,[subcommand]";
// The text is for display and its names need not be identifiers: 3d_shading starts with a digit.
// The same last argument closes the lists of LABEL.PROPERTIES, LISTBOX.PROPERTIES and
// SCROLLBAR.PROPERTIES, but at different positions: fifth here, third for the label.
constexpr char16_t kFunctionHint45[] = u"[value],[link],[accel_text],[accel_text2],[3d_shading]";
// CHIDIST, CHISQ.DIST.RT, T.DIST.2T and T.DIST.RT share this list. The hint does not say which
// tail is meant; the function name does. CHISQ.DIST and T.DIST take a third argument, cumulative,
// and use kFunctionHint385.
constexpr char16_t kFunctionHint46[] = u"x,deg_freedom";
// Six inverses share this text: CHIINV and TINV in the built-in block, and CHISQ.INV,
// CHISQ.INV.RT, T.INV and T.INV.2T in the newer one. Equal hints do not make the functions
// interchangeable, since the probability belongs to a different tail in each family.
constexpr char16_t kFunctionHint47[] = u"probability,deg_freedom";
constexpr char16_t kFunctionHint48[] = u"actual_range,expected_range";
constexpr char16_t kFunctionHint49[] = u"index_num,value1,[value2,...]";
// Both CLEAR and CLEAR? point here, as do RESULT, RESUME and WORKBOOK.INSERT. The meaning of the
// number differs from function to function, which is why the text stays as general as type_num.
constexpr char16_t kFunctionHint50[] = u"[type_num]";
constexpr char16_t kFunctionHint51[] = u"file_text";
// COLUMN and ROW may be called without a reference. COLUMNS and ROWS may not: they take
// kFunctionHint54, the required array. The plural names differ by one letter, but the hints must
// not be exchanged.
constexpr char16_t kFunctionHint52[] = u"[reference]";
// COLUMN.WIDTH has five names and ROW.HEIGHT four (kFunctionHint296). They agree on the first two
// and on type_num as the fourth; the column form then goes on with [standard_num], which the row
// form does not have.
constexpr char16_t kFunctionHint53[] = u"[width_num],[reference],[standard],[type_num],[standard_num]";
// Besides COLUMNS and ROWS, the matrix functions MDETERM and MINVERSE, TRANSPOSE and the macro
// command EXTEND.POLYGON use this text.
constexpr char16_t kFunctionHint54[] = u"array";
constexpr char16_t kFunctionHint55[] = u"number,number_chosen";
constexpr char16_t kFunctionHint56[] = u"real_num,i_num,[suffix]";
constexpr char16_t kFunctionHint57[] = u"text1,[text2,...]";
constexpr char16_t kFunctionHint58[] = u"alpha,standard_dev,size";
constexpr char16_t kFunctionHint59[] = u"number,from_unit,to_unit";
// COPY and CUT share the list. PASTE names the target alone, as [to_reference] in
// kFunctionHint259.
constexpr char16_t kFunctionHint60[] = u"[from_reference],[to_reference]";
constexpr char16_t kFunctionHint61[] = u"[size_num]";
// Functions that take exactly two arrays: CORREL, COVAR, FTEST, MMULT and PEARSON, with the newer
// COVARIANCE.P, COVARIANCE.S and F.TEST. SUMPRODUCT looks similar, but its second array is
// optional and repeats, so it has kFunctionHint322.
constexpr char16_t kFunctionHint62[] = u"array1,array2";
constexpr char16_t kFunctionHint63[] = u"range";
constexpr char16_t kFunctionHint64[] = u"range,criteria";
constexpr char16_t kFunctionHint65[] = u"criteria_range1,criteria1,[criteria_range2,criteria2,...]";
// Twelve rows share this list: the six functions COUPDAYBS, COUPDAYS, COUPDAYSNC, COUPNCD, COUPNUM
// and COUPPCD, each in the built-in and in the add-in block.
constexpr char16_t kFunctionHint66[] = u"settlement,maturity,frequency,[basis]";
constexpr char16_t kFunctionHint67[] = u"[top],[left],[bottom],[right]";
// A required name can follow optional ones: ref2 is needed although [x_offset1] and [y_offset1]
// before it may be left empty. The brackets therefore do not mark a tail that can be cut off. In a
// call without offsets ref2 is still the fifth argument.
constexpr char16_t kFunctionHint68[] = u"obj_type,ref1,[x_offset1],[y_offset1],ref2,[x_offset2],[y_offset2],[text],[fill],[editable]";
constexpr char16_t kFunctionHint69[] = u"trials,probability_s,alpha";
constexpr char16_t kFunctionHint70[] = u"connection,kpi_name,kpi_property,[caption]";
constexpr char16_t kFunctionHint71[] = u"connection,member_expression,[caption]";
constexpr char16_t kFunctionHint72[] = u"connection,member_expression,property";
constexpr char16_t kFunctionHint73[] = u"connection,set_expression,rank,[caption]";
// CUBESET takes the caption third and the sort settings after it. CUBERANKEDMEMBER also starts
// with a connection and a set but has the required rank third, which moves its caption to fourth
// place.
constexpr char16_t kFunctionHint74[] = u"connection,set_expression,[caption],[sort_order],[sort_by]";
// CUBESETCOUNT is the one cube function in the table without a connection argument; the other six
// lists start with it. It names the set itself.
constexpr char16_t kFunctionHint75[] = u"set";
constexpr char16_t kFunctionHint76[] = u"connection,[member_expression1,...]";
// The last name, type, has no brackets here, so CUMIPMT and CUMPRINC need it. In the lists of PMT,
// PV, FV, IPMT and PPMT the same name is optional. Both functions have rows in the built-in and
// add-in blocks, all on this array.
constexpr char16_t kFunctionHint77[] = u"rate,nper,pv,start_period,end_period,type";
constexpr char16_t kFunctionHint78[] = u"[macro_text],[repeat_text],[record_text]";
constexpr char16_t kFunctionHint79[] = u"macro_text,[undo_text]";
constexpr char16_t kFunctionHint80[] = u"[show_option],[auto_text],[show_key]";
constexpr char16_t kFunctionHint81[] = u"[rowcol],[type_num],[date_num],[step_value],[stop_value],[trend]";
constexpr char16_t kFunctionHint82[] = u"year,month,day";
// DATEDIF takes the start first and the end second, as do DAYS360, NETWORKDAYS and YEARFRAC. The
// newer DAYS is the other way round, with end_date first (kFunctionHint388).
constexpr char16_t kFunctionHint83[] = u"start_date,end_date,unit";
constexpr char16_t kFunctionHint84[] = u"serial_number";
constexpr char16_t kFunctionHint85[] = u"date_text";
// Ten database functions need all three arguments, among them DSUM, DMAX and DGET. DCOUNT and
// DCOUNTA can do without the field and have kFunctionHint89.
constexpr char16_t kFunctionHint86[] = u"database,field,criteria";
constexpr char16_t kFunctionHint87[] = u"start_date,end_date,[method]";
// DB and DDB agree on the first four names and differ in the optional fifth, month here and factor
// in kFunctionHint90. A number in that place changes its meaning when one function is exchanged
// for the other.
constexpr char16_t kFunctionHint88[] = u"cost,salvage,life,period,[month]";
// The optional field stands between two required arguments. A call to DCOUNT without it keeps the
// comma, as in DCOUNT(database,,criteria), because the criteria are read from the third place.
constexpr char16_t kFunctionHint89[] = u"database,[field],criteria";
constexpr char16_t kFunctionHint90[] = u"cost,salvage,life,period,[factor]";
constexpr char16_t kFunctionHint91[] = u"name_text,[refers_to],[macro_type],[shortcut_text],[hidden],[category],[local]";
constexpr char16_t kFunctionHint92[] = u"angle";
constexpr char16_t kFunctionHint93[] = u"bar_num";
constexpr char16_t kFunctionHint94[] = u"bar_num,menu,command,[subcommand]";
constexpr char16_t kFunctionHint95[] = u"format_text";
constexpr char16_t kFunctionHint96[] = u"bar_num,menu,[submenu]";
constexpr char16_t kFunctionHint97[] = u"name_text";
constexpr char16_t kFunctionHint98[] = u"bar_id";
constexpr char16_t kFunctionHint99[] = u"number1,[number2]";
constexpr char16_t kFunctionHint100[] = u"dialog_ref";
constexpr char16_t kFunctionHint101[] = u"[path_text]";
// DISC and YIELDDISC share this list in both blocks, four rows in all, with the price pr third.
// PRICEDISC works in the other direction and has the discount in that place (kFunctionHint271).
constexpr char16_t kFunctionHint102[] = u"settlement,maturity,pr,redemption,[basis]";
constexpr char16_t kFunctionHint103[] = u"[type_num],[match_text]";
// DOLLAR and USDOLLAR use this. FIXED starts alike but has a third name, [no_commas], and so needs
// its own array, kFunctionHint136.
constexpr char16_t kFunctionHint104[] = u"number,[decimals]";
constexpr char16_t kFunctionHint105[] = u"fractional_dollar,fraction";
constexpr char16_t kFunctionHint106[] = u"decimal_dollar,fraction";
// DURATION and MDURATION share the list in both blocks. The rate is called coupon here, while
// PRICE and YIELD call theirs rate.
constexpr char16_t kFunctionHint107[] = u"settlement,maturity,coupon,yld,frequency,[basis]";
constexpr char16_t kFunctionHint108[] = u"[logical]";
constexpr char16_t kFunctionHint109[] = u"start_date,months";
constexpr char16_t kFunctionHint110[] = u"color_num,[red_value],[green_value],[blue_value]";
// Used by four rows that act in opposite directions, EDIT.DELETE and INSERT, each with its dialog
// form. One number says how the neighbouring cells shift in either case.
constexpr char16_t kFunctionHint111[] = u"[shift_num]";
constexpr char16_t kFunctionHint112[] = u"[series_num],[name_ref],[x_ref],[y_ref],[z_ref],[plot_order]";
// EFFECT and NOMINAL are inverses, and their lists show it: this one starts from nominal_rate,
// kFunctionHint234 from effect_rate, and npery is second in both.
constexpr char16_t kFunctionHint113[] = u"nominal_rate,npery";
// ELSE.IF and WHILE need the test and nothing else. IF starts with the same name but goes on with
// two optional values in kFunctionHint192.
constexpr char16_t kFunctionHint114[] = u"logical_test";
constexpr char16_t kFunctionHint115[] = u"bar_num,menu,command,enable,[subcommand]";
constexpr char16_t kFunctionHint116[] = u"[object_id],[enable_logical]";
constexpr char16_t kFunctionHint117[] = u"bar_id,position,[enable]";
// ERF can take two limits. ERFC, ERF.PRECISE and ERFC.PRECISE take the single x of the next array,
// so ERF and ERF.PRECISE show different hints.
constexpr char16_t kFunctionHint118[] = u"lower_limit,[upper_limit]";
constexpr char16_t kFunctionHint119[] = u"x";
constexpr char16_t kFunctionHint120[] = u"error_val";
constexpr char16_t kFunctionHint121[] = u"formula_text";
constexpr char16_t kFunctionHint122[] = u"text1,text2";
constexpr char16_t kFunctionHint123[] = u"program_text,[window_num]";
constexpr char16_t kFunctionHint124[] = u"channel_num,execute_text";
constexpr char16_t kFunctionHint125[] = u"x,lambda,cumulative";
constexpr char16_t kFunctionHint126[] = u"[unique]";
constexpr char16_t kFunctionHint127[] = u"file_num";
// FDIST and F.DIST.RT share this list, while F.DIST adds a cumulative argument at the end
// (kFunctionHint392). All three inverses, FINV, F.INV and F.INV.RT, share kFunctionHint134, where
// the probability replaces x.
constexpr char16_t kFunctionHint128[] = u"x,deg_freedom1,deg_freedom2";
constexpr char16_t kFunctionHint129[] = u"[save_logical],[route_logical]";
constexpr char16_t kFunctionHint130[] = u"[directory_text]";
// FILTER is a name in two blocks. This text belongs to the macro command 0x81BF and its dialog
// form; the worksheet function 0x0262 in the newer block shows kFunctionHint394. Which hint
// appears depends on the block in which the name was found, not on the name.
constexpr char16_t kFunctionHint131[] = u"[field_num],[criteria1],[operation],[criteria2]";
constexpr char16_t kFunctionHint132[] = u"operation,list_ref,[criteria_ref],[copy_ref],[unique]";
// FIND, FINDB, SEARCH and SEARCHB share the text. The byte-counting forms FINDB and SEARCHB keep
// the name start_num, whereas LEFTB, MIDB and REPLACEB have hints of their own that say num_bytes.
constexpr char16_t kFunctionHint133[] = u"find_text,within_text,[start_num]";
constexpr char16_t kFunctionHint134[] = u"probability,deg_freedom1,deg_freedom2";
constexpr char16_t kFunctionHint135[] = u"y";
constexpr char16_t kFunctionHint136[] = u"number,[decimals],[no_commas]";
constexpr char16_t kFunctionHint137[] = u"file_text,[access_num]";
constexpr char16_t kFunctionHint138[] = u"counter_text,start_num,end_num,[step_num]";
constexpr char16_t kFunctionHint139[] = u"ref_name,[area_ref],[skip_blanks]";
// The apostrophes in known_y's and known_x's are part of the text that the user sees. The y values
// come before the x values in this list and in those of SLOPE, LINEST and TREND, whatever the
// letters may suggest. FORECAST and FORECAST.LINEAR share the array.
constexpr char16_t kFunctionHint140[] = u"x,known_y's,known_x's";
constexpr char16_t kFunctionHint141[] = u"[name_text],[size_num],[bold],[italic],[underline],[strike],[color],[outline],[shadow],[object_id_text],[start_num],[char_num]";
constexpr char16_t kFunctionHint142[] = u"position_num";
constexpr char16_t kFunctionHint143[] = u"[x_offset],[y_offset],[reference]";
constexpr char16_t kFunctionHint144[] = u"vertex_num,insert,[reference],[x_offset],[y_offset]";
constexpr char16_t kFunctionHint145[] = u"[x_align],[y_align],[orient_num],[auto_text],[auto_size],[show_key],[show_value],[add_indent]";
constexpr char16_t kFunctionHint146[] = u"formula_text,[reference]";
constexpr char16_t kFunctionHint147[] = u"formula_text,from_a1,[to_a1],[to_ref_type],[rel_to_ref]";
// FORMULA.FIND says in_num, at_num and by_num where FORMULA.REPLACE says look_at and look_by
// (kFunctionHint150). In the find list three of the options are required, while in the replace
// list all options after the two texts may be left out.
constexpr char16_t kFunctionHint148[] = u"text,in_num,at_num,by_num,[dir_num],[match_case]";
constexpr char16_t kFunctionHint149[] = u"[reference],[corner]";
constexpr char16_t kFunctionHint150[] = u"find_text,replace_text,[look_at],[look_by],[active_cell],[match_case]";
constexpr char16_t kFunctionHint151[] = u"file_num,[position_num]";
constexpr char16_t kFunctionHint152[] = u"file_num,num_chars";
constexpr char16_t kFunctionHint153[] = u"[logical],[col_split],[row_split]";
constexpr char16_t kFunctionHint154[] = u"data_array,bins_array";
// FV, PV, PMT, NPER and RATE each leave out the value they work out and take the others. Their
// lists are therefore close but never equal: FV has [pv] fourth, PV has [fv] there
// (kFunctionHint275), and PMT has pv third (kFunctionHint265).
constexpr char16_t kFunctionHint155[] = u"rate,nper,pmt,[pv],[type]";
constexpr char16_t kFunctionHint156[] = u"principal,schedule";
constexpr char16_t kFunctionHint157[] = u"file_num,text";
// The eight flat chart galleries (area, bar, column, doughnut, line, pie, radar, scatter) share
// this text. Their dialog forms have a null hint, as do GALLERY.CUSTOM and the GALLERY.3D rows.
constexpr char16_t kFunctionHint158[] = u"type_num,[delete_overlay]";
// GAMMADIST and WEIBULL share the list with their newer forms GAMMA.DIST and WEIBULL.DIST. The
// inverse list, kFunctionHint160, serves the gamma pair alone.
constexpr char16_t kFunctionHint159[] = u"x,alpha,beta,cumulative";
constexpr char16_t kFunctionHint160[] = u"probability,alpha,beta";
constexpr char16_t kFunctionHint161[] = u"number,[step]";
constexpr char16_t kFunctionHint162[] = u"[bar_num],[menu],[command]";
constexpr char16_t kFunctionHint163[] = u"type_num,[reference]";
constexpr char16_t kFunctionHint164[] = u"x_y_index,[point_index],[item_text]";
constexpr char16_t kFunctionHint165[] = u"def_text,[document_text],[type_num]";
constexpr char16_t kFunctionHint166[] = u"type_num,[name_text]";
constexpr char16_t kFunctionHint167[] = u"link_text,type_num,[type_of_link],[reference]";
constexpr char16_t kFunctionHint168[] = u"type_num,[movie_id]";
constexpr char16_t kFunctionHint169[] = u"name_text,[info_type]";
constexpr char16_t kFunctionHint170[] = u"[cell_ref],[start_char],[num_chars]";
constexpr char16_t kFunctionHint171[] = u"type_num,[object_id_text],[start_num],[count_num],[item_index]";
constexpr char16_t kFunctionHint172[] = u"type_num,[pivot_field_name],[pivot_table_name]";
constexpr char16_t kFunctionHint173[] = u"type_num,[pivot_item_name],[pivot_field_name],[pivot_table_name]";
constexpr char16_t kFunctionHint174[] = u"type_num,[pivot_table_name]";
constexpr char16_t kFunctionHint175[] = u"type_num,bar_id,[position]";
constexpr char16_t kFunctionHint176[] = u"type_num,[bar_id]";
constexpr char16_t kFunctionHint177[] = u"type_num,[window_text]";
constexpr char16_t kFunctionHint178[] = u"type_num";
constexpr char16_t kFunctionHint179[] = u"pivot_table,name";
constexpr char16_t kFunctionHint180[] = u"target_cell,target_value,variable_cell";
constexpr char16_t kFunctionHint181[] = u"[x_major],[x_minor],[y_major],[y_minor],[z_major],[z_minor],[2D_effect]";
// GROWTH and TREND have [new_x's] third, so const is the fourth argument. LINEST and LOGEST have
// no such argument: there const is third and [stats] fourth (kFunctionHint215). A fourth argument
// thus means different things in the two pairs.
constexpr char16_t kFunctionHint182[] = u"known_y's,[known_x's],[new_x's],[const]";
constexpr char16_t kFunctionHint183[] = u"[cancel_close]";
constexpr char16_t kFunctionHint184[] = u"[help_ref]";
constexpr char16_t kFunctionHint185[] = u"[object_id],[hide_logical]";
constexpr char16_t kFunctionHint186[] = u"[num_columns]";
// HLOOKUP and VLOOKUP differ in the third name alone, row_index_num here and col_index_num in
// kFunctionHint342. The last argument is optional in both, and leaving it out is itself a choice
// of how to match, not a lack of one.
constexpr char16_t kFunctionHint187[] = u"lookup_value,table_range,row_index_num,[range_lookup]";
constexpr char16_t kFunctionHint188[] = u"[num_windows]";
constexpr char16_t kFunctionHint189[] = u"position,[col_logical]";
constexpr char16_t kFunctionHint190[] = u"link_location,[friendly_name]";
// HYPGEOMDIST ends at number_pop. The newer HYPGEOM.DIST adds a required cumulative argument
// (kFunctionHint400), so an old call does not fit the new name without a fifth value. NEGBINOMDIST
// and NEGBINOM.DIST are related in the same way.
constexpr char16_t kFunctionHint191[] = u"sample_s,number_sample,population_s,number_pop";
constexpr char16_t kFunctionHint192[] = u"logical_test,[value_if_true],[value_if_false]";
constexpr char16_t kFunctionHint193[] = u"value,value_if_error";
// One complex number. The twelve single-argument IM functions of the built-in block use it, the
// same twelve of the add-in block too, and the eight of the newer block as well, IMTAN and IMSEC
// among them.
constexpr char16_t kFunctionHint194[] = u"inumber";
// IMDIV and IMSUB take exactly two numbers, and their order matters. IMPRODUCT and IMSUM take a
// run of them and show kFunctionHint197.
constexpr char16_t kFunctionHint195[] = u"inumber1,inumber2";
constexpr char16_t kFunctionHint196[] = u"inumber,number";
constexpr char16_t kFunctionHint197[] = u"inumber1,[inumber2,...]";
constexpr char16_t kFunctionHint198[] = u"reference,[row_num],[column_num],[area_num]";
// INDIRECT turns a text into a reference, and so does TEXTREF, which calls the argument text
// (kFunctionHint332). REFTEXT goes the other way and takes the reference first (kFunctionHint282).
// All three end in the optional a1.
constexpr char16_t kFunctionHint199[] = u"ref_text,[a1]";
constexpr char16_t kFunctionHint200[] = u"type_text";
constexpr char16_t kFunctionHint201[] = u"app_text,topic_text";
constexpr char16_t kFunctionHint202[] = u"message_text,[type_num],[title_text],[default],[x_pos],[y_pos],[help_ref]";
constexpr char16_t kFunctionHint203[] = u"[file_name],[filter_number]";
constexpr char16_t kFunctionHint204[] = u"[chart],[y_primary],[x_primary],[y_secondary],[x_secondary]";
constexpr char16_t kFunctionHint205[] = u"known_y's,known_x's";
constexpr char16_t kFunctionHint206[] = u"settlement,maturity,investment,redemption,[basis]";
// IPMT and PPMT share this list: per comes second, ahead of nper. ISPMT starts with the same four
// names but stops at pv (kFunctionHint210).
constexpr char16_t kFunctionHint207[] = u"rate,per,nper,pv,[fv],[type]";
constexpr char16_t kFunctionHint208[] = u"values,[guess]";
// The IS functions from ISBLANK to ISTEXT that accept any value point here, as do N, T, TYPE and
// the newer SINGLE. ISEVEN and ISODD ask for a number and use kFunctionHint0, and ISTHAIDIGIT asks
// for a text.
constexpr char16_t kFunctionHint209[] = u"value";
constexpr char16_t kFunctionHint210[] = u"rate,per,nper,pv";
constexpr char16_t kFunctionHint211[] = u"[accel_text],[accel_text2],[3d_shading]";
constexpr char16_t kFunctionHint212[] = u"array,k";
constexpr char16_t kFunctionHint213[] = u"text,[num_chars]";
// LEFTB and RIGHTB count bytes, LEFT and RIGHT characters, hence two arrays for otherwise equal
// lists. The same split separates MID from MIDB and REPLACE from REPLACEB.
constexpr char16_t kFunctionHint214[] = u"text,[num_bytes]";
constexpr char16_t kFunctionHint215[] = u"known_y's,[known_x's],[const],[stats]";
constexpr char16_t kFunctionHint216[] = u"[document_text],[type_num]";
constexpr char16_t kFunctionHint217[] = u"[range],[link],[drop_size],[multi_select],[3d_shading]";
constexpr char16_t kFunctionHint218[] = u"number,[base]";
constexpr char16_t kFunctionHint219[] = u"probability,mean,standard_dev";
constexpr char16_t kFunctionHint220[] = u"x,mean,standard_dev";
constexpr char16_t kFunctionHint221[] = u"lookup_value,lookup_range,[result_range]";
constexpr char16_t kFunctionHint222[] = u"lookup_value,lookup_range,[match_type]";
constexpr char16_t kFunctionHint223[] = u"logical,[text]";
constexpr char16_t kFunctionHint224[] = u"text,start_num,num_chars";
constexpr char16_t kFunctionHint225[] = u"text,start_num,num_bytes";
constexpr char16_t kFunctionHint226[] = u"values,finance_rate,reinvest_rate";
constexpr char16_t kFunctionHint227[] = u"number,divisor";
constexpr char16_t kFunctionHint228[] = u"command,[movie_id],[from_num],[to_num]";
constexpr char16_t kFunctionHint229[] = u"number,multiple";
constexpr char16_t kFunctionHint230[] = u"[document_text],[type_num],[match_text]";
constexpr char16_t kFunctionHint231[] = u"number_f,number_s,probability_s";
// NETWORKDAYS has the holidays third. NETWORKDAYS.INTL puts [weekend] there and moves the holidays
// to fourth place (kFunctionHint408). WORKDAY and WORKDAY.INTL differ in the same way, so a
// holiday list has to move along when the function is changed.
constexpr char16_t kFunctionHint232[] = u"start_date,end_date,[holidays]";
constexpr char16_t kFunctionHint233[] = u"[type_num],[xy_series],[add_logical]";
constexpr char16_t kFunctionHint234[] = u"effect_rate,npery";
constexpr char16_t kFunctionHint235[] = u"x,mean,standard_dev,cumulative";
constexpr char16_t kFunctionHint236[] = u"z";
constexpr char16_t kFunctionHint237[] = u"probability";
constexpr char16_t kFunctionHint238[] = u"logical";
constexpr char16_t kFunctionHint239[] = u"[add_text],[cell_ref],[start_char],[num_chars]";
constexpr char16_t kFunctionHint240[] = u"rate,pmt,pv,[fv],[type]";
constexpr char16_t kFunctionHint241[] = u"rate,value1,[value2,...]";
constexpr char16_t kFunctionHint242[] = u"value,type";
constexpr char16_t kFunctionHint243[] = u"[placement_type],[print_object]";
// The four ODD lists change two things. The first-period pair has issue and first_coupon where the
// last-period pair has last_interest, nine names against eight. The price functions take yld where
// the yield functions take pr: in sixth place for ODDFPRICE and ODDFYIELD, in fifth for ODDLPRICE
// and ODDLYIELD.
constexpr char16_t kFunctionHint244[] = u"settlement,maturity,issue,first_coupon,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint245[] = u"settlement,maturity,issue,first_coupon,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint246[] = u"settlement,maturity,last_interest,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint247[] = u"settlement,maturity,last_interest,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint248[] = u"reference,rows,cols,[height],[width]";
constexpr char16_t kFunctionHint249[] = u"[sheet_text],[macro_text]";
constexpr char16_t kFunctionHint250[] = u"[sheet_text],[macro_text],[activate_logical]";
// OPEN has fourteen arguments, and file_text alone is required. OPEN? exists as row 0x9001 but has
// a null hint, so the long list is not shown for the dialog form.
constexpr char16_t kFunctionHint251[] = u"file_text,[update_links],[read_only],[format],[prot_pwd],[write_res_pwd],[ignore_rorec],[file_origin],[custom_delimit],[add_logical],[editable],[file_access],[notify_logical],[converter]";
// OPEN.DIALOG starts with the filter and has the button text before the title. SAVE.DIALOG starts
// with a file name and has the title before the button text (kFunctionHint300). The filter index
// is last in both, fourth here and fifth there.
constexpr char16_t kFunctionHint252[] = u"[file_filter],[button_text],[title],[filter_index]";
constexpr char16_t kFunctionHint253[] = u"[type_num],[iter],[max_num],[max_change],[update],[precision],[date_1904],[calc_save],[save_values]";
constexpr char16_t kFunctionHint254[] = u"[incell_edit],[drag_drop],[alert],[entermove],[fixed],[decimals],[copy_objects],[update_links],[move_direction],[autocomplete],[animations]";
constexpr char16_t kFunctionHint255[] = u"[R1C1_mode],[dde_on],[sum_info],[tips],[recent_files],[old_menus],[user_info],[font_name],[font_size],[default_location],[alternate_location],[sheet_num],[enable_under]";
constexpr char16_t kFunctionHint256[] = u"[list_num]";
// formula and formulas are two different settings, first and seventh of the fifteen; the
// one-letter difference is not a slip to be tidied away.
constexpr char16_t kFunctionHint257[] = u"[formula],[status],[notes],[show_info],[object_num],[page_breaks],[formulas],[gridlines],[color_num],[headings],[outline],[zeros],[hor_scroll],[vert_scroll],[sheet_tabs]";
// Twenty-one optional settings, shared by PAGE.SETUP and PAGE.SETUP?. The margins are split: left,
// right, top and bot are third to sixth, while head_margin and foot_margin come eighteenth and
// nineteenth.
constexpr char16_t kFunctionHint258[] = u"[head],[foot],[left],[right],[top],[bot],[hdng],[grid],[h_cntr],[v_cntr],[orient],[paper_size],[scale],[pg_num],[pg_order],[bw_cells],[quality],[head_margin],[foot_margin],[notes],[draft]";
constexpr char16_t kFunctionHint259[] = u"[to_reference]";
constexpr char16_t kFunctionHint260[] = u"[paste_num],[operation_num],[skip_blanks],[transpose]";
constexpr char16_t kFunctionHint261[] = u"[apattern],[afore],[aback]";
constexpr char16_t kFunctionHint262[] = u"[no_tool]";
constexpr char16_t kFunctionHint263[] = u"array,x,[significance]";
constexpr char16_t kFunctionHint264[] = u"name_text,[pivot_table_name],[new_name],[position],[function],[calculation],[base_field],[base_item],[format_text]";
constexpr char16_t kFunctionHint265[] = u"rate,nper,pv,[fv],[type]";
constexpr char16_t kFunctionHint266[] = u"x,mean,cumulative";
constexpr char16_t kFunctionHint267[] = u"channel_num,item_text,data_ref";
constexpr char16_t kFunctionHint268[] = u"number,power";
constexpr char16_t kFunctionHint269[] = u"bar_id,position,[down]";
// PRICE takes yld fourth and gives a price; YIELD takes pr in the same place and gives a yield
// (kFunctionHint356). The other six names agree. PRICEMAT and YIELDMAT have the same relation in
// their fifth argument.
constexpr char16_t kFunctionHint270[] = u"settlement,maturity,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint271[] = u"settlement,maturity,discount,redemption,[basis]";
constexpr char16_t kFunctionHint272[] = u"settlement,maturity,issue,rate,yld,[basis]";
constexpr char16_t kFunctionHint273[] = u"x_range,prob_range,lower_limit,[upper_limit]";
constexpr char16_t kFunctionHint274[] = u"[contents],[windows],[password],[objects],[scenarios]";
constexpr char16_t kFunctionHint275[] = u"rate,nper,pmt,[fv],[type]";
constexpr char16_t kFunctionHint276[] = u"array,quart";
constexpr char16_t kFunctionHint277[] = u"numerator,denominator";
constexpr char16_t kFunctionHint278[] = u"bottom,top";
constexpr char16_t kFunctionHint279[] = u"number,reference,[order]";
constexpr char16_t kFunctionHint280[] = u"nper,pmt,pv,[fv],[type],[guess]";
constexpr char16_t kFunctionHint281[] = u"settlement,maturity,investment,discount,[basis]";
constexpr char16_t kFunctionHint282[] = u"reference,[a1]";
// Three arguments of REGISTER, the procedure and type texts included, are related to CALL and
// REGISTER.ID, but the brackets differ: CALL requires type_text, REGISTER.ID makes it optional,
// and here procedure is optional too. The last name repeats, one help text per argument.
constexpr char16_t kFunctionHint283[] = u"module_text,[procedure],[type_text],[function_text],[argument_text],[macro_type],[category],[shortcut_text],[help_topic],[function_help],[argument_help1,...]";
constexpr char16_t kFunctionHint284[] = u"module_text,procedure,[type_text]";
constexpr char16_t kFunctionHint285[] = u"reference,rel_to_ref";
constexpr char16_t kFunctionHint286[] = u"bar_num,menu,command,name_text,[subcommand]";
constexpr char16_t kFunctionHint287[] = u"[new_name]";
constexpr char16_t kFunctionHint288[] = u"old_text,start_num,num_chars,new_text";
constexpr char16_t kFunctionHint289[] = u"old_text,start_num,num_bytes,new_text";
constexpr char16_t kFunctionHint290[] = u"text,number_times";
constexpr char16_t kFunctionHint291[] = u"channel_num,item_text";
constexpr char16_t kFunctionHint292[] = u"[level_num]";
constexpr char16_t kFunctionHint293[] = u"[value]";
constexpr char16_t kFunctionHint294[] = u"number,[form]";
constexpr char16_t kFunctionHint295[] = u"number,[num_digits]";
constexpr char16_t kFunctionHint296[] = u"[height_num],[reference],[standard_height],[type_num]";
constexpr char16_t kFunctionHint297[] = u"progID,server,topic1,[topic2,...]";
constexpr char16_t kFunctionHint298[] = u"[document_text],[type_num],[prot_pwd],[backup],[write_res_pwd],[read_only_rec]";
constexpr char16_t kFunctionHint299[] = u"[document_text]";
constexpr char16_t kFunctionHint300[] = u"[init_filename],[title],[button_text],[file_filter],[filter_index]";
constexpr char16_t kFunctionHint301[] = u"[bar_id],[filename]";
constexpr char16_t kFunctionHint302[] = u"[min_num],[max_num],[major],[minor],[cross],[logarithmic],[reverse],[max]";
constexpr char16_t kFunctionHint303[] = u"type_num,[scenario_name]";
constexpr char16_t kFunctionHint304[] = u"[value],[min],[max],[inc],[page],[link],[3d_shading]";
constexpr char16_t kFunctionHint305[] = u"[selection],[active_cell]";
constexpr char16_t kFunctionHint306[] = u"direction_num";
constexpr char16_t kFunctionHint307[] = u"key_text,[wait_logical]";
constexpr char16_t kFunctionHint308[] = u"x,n,m,coefficients";
constexpr char16_t kFunctionHint309[] = u"name_text,[value]";
constexpr char16_t kFunctionHint310[] = u"[titles_for_cols_ref],[titles_for_rows_ref]";
constexpr char16_t kFunctionHint311[] = u"reference,values";
constexpr char16_t kFunctionHint312[] = u"cost,salvage,life";
// This is the hint of the macro command SORT (0x8027), with up to three keys, each followed by its
// order. The worksheet function SORT (0x0266) of the newer block has a quite different list,
// kFunctionHint418.
constexpr char16_t kFunctionHint313[] = u"[orientation],[key1],[order1],[key2],[order2],[key3],[order3],[header],[custom],[case]";
constexpr char16_t kFunctionHint314[] = u"word_text,[custom_dic],[ignore_uppercase]";
constexpr char16_t kFunctionHint315[] = u"[name_text],[size_num],[bold],[italic],[underline],[strike],[color],[outline],[shadow]";
constexpr char16_t kFunctionHint316[] = u"[standard_num]";
constexpr char16_t kFunctionHint317[] = u"text,old_text,new_text,[instance_num]";
// SUBTOTAL has its references from the second argument on. AGGREGATE inserts a required options
// argument before them (kFunctionHint376), so its first reference is the third argument.
constexpr char16_t kFunctionHint318[] = u"function_num,ref1,[ref2,...]";
constexpr char16_t kFunctionHint319[] = u"range,criteria,[sum_range]";
constexpr char16_t kFunctionHint320[] = u"sum_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kFunctionHint321[] = u"[title],[subject],[author],[keywords],[comments]";
// SUMPRODUCT shares this list with HSTACK and VSTACK of the newer block. One array is enough for a
// call; the further ones are optional.
constexpr char16_t kFunctionHint322[] = u"array1,[array2,...]";
constexpr char16_t kFunctionHint323[] = u"array_x,array_y";
constexpr char16_t kFunctionHint324[] = u"cost,salvage,life,per";
constexpr char16_t kFunctionHint325[] = u"settlement,maturity,discount";
constexpr char16_t kFunctionHint326[] = u"settlement,maturity,pr";
// The third argument of TDIST is tails, a count, where the newer T.DIST has cumulative, a switch
// (kFunctionHint385). The newer block gives the tail forms names of their own, T.DIST.2T and
// T.DIST.RT, with two arguments each.
constexpr char16_t kFunctionHint327[] = u"x,deg_freedom,tails";
constexpr char16_t kFunctionHint328[] = u"channel_num";
constexpr char16_t kFunctionHint329[] = u"value,format_text";
constexpr char16_t kFunctionHint330[] = u"add_text,[object_id],[start_num],[num_chars]";
constexpr char16_t kFunctionHint331[] = u"[destination_ref],[data_type],[text_delim],[consecutive_delim],[tab],[semicolon],[comma],[space],[other],[other_char],[field_info]";
constexpr char16_t kFunctionHint332[] = u"text,[a1]";
constexpr char16_t kFunctionHint333[] = u"hour,minute,second";
constexpr char16_t kFunctionHint334[] = u"time_text";
constexpr char16_t kFunctionHint335[] = u"array,percent";
constexpr char16_t kFunctionHint336[] = u"array1,array2,tails,type";
constexpr char16_t kFunctionHint337[] = u"[window_text]";
constexpr char16_t kFunctionHint338[] = u"register_id";
constexpr char16_t kFunctionHint339[] = u"cost,salvage,life,start_period,end_period,[factor],[no_switch]";
constexpr char16_t kFunctionHint340[] = u"type_num,[view_name]";
constexpr char16_t kFunctionHint341[] = u"[num_rows]";
constexpr char16_t kFunctionHint342[] = u"lookup_value,table_range,col_index_num,[range_lookup]";
constexpr char16_t kFunctionHint343[] = u"position,[row_logical]";
constexpr char16_t kFunctionHint344[] = u"[serial_number]";
constexpr char16_t kFunctionHint345[] = u"serial_number,[return_type]";
constexpr char16_t kFunctionHint346[] = u"sheet_name";
constexpr char16_t kFunctionHint347[] = u"[sheet_name]";
constexpr char16_t kFunctionHint348[] = u"[sheet_text],[very_hidden]";
constexpr char16_t kFunctionHint349[] = u"old_sheet_name,new_sheet_name";
// WORKBOOK.NAME? is a dialog form with a hint of its own: the names are those of WORKBOOK.NAME in
// the array above, but both are in brackets. A dialog form can thus share its command's array,
// have a different one, or have none.
constexpr char16_t kFunctionHint350[] = u"[old_sheet_name],[new_sheet_name]";
constexpr char16_t kFunctionHint351[] = u"[sheet_text]";
// WORKDAY counts from a start by a number of days and has the holidays third; the rows 0x01D7 and
// 0x0069 share the array. WORKDAY.INTL has [weekend] in third place (kFunctionHint430).
constexpr char16_t kFunctionHint352[] = u"start_date,days,[holidays]";
constexpr char16_t kFunctionHint353[] = u"values,dates,[guess]";
// XNPV has the rate first, while XIRR has values and dates first and an optional guess last
// (kFunctionHint353). The values are therefore the second argument here and the first there.
constexpr char16_t kFunctionHint354[] = u"rate,values,dates";
constexpr char16_t kFunctionHint355[] = u"start_date,end_date,[basis]";
constexpr char16_t kFunctionHint356[] = u"settlement,maturity,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kFunctionHint357[] = u"settlement,maturity,issue,rate,pr,[basis]";
constexpr char16_t kFunctionHint358[] = u"[magnification]";
constexpr char16_t kFunctionHint359[] = u"array,x,[sigma]";
// The texts first used by the add-in block start here and run to kFunctionHint375. There are just
// sixteen for 112 rows, because the other rows have the same list as a built-in function and point
// back at the arrays above.
constexpr char16_t kFunctionHint360[] = u"issue,first_interest,settlement,rate,par,frequency,[basis]";
constexpr char16_t kFunctionHint361[] = u"input_range,[output_range],[grouped],[labels],[alpha]";
constexpr char16_t kFunctionHint362[] = u"input_range,[output_range],[sample_rows],[alpha]";
// ANOVA3 differs from ANOVA2 in its third argument, labels against sample_rows, and from ANOVA1 in
// having no [grouped] ahead of the labels.
constexpr char16_t kFunctionHint363[] = u"input_range,[output_range],[labels],[alpha]";
constexpr char16_t kFunctionHint364[] = u"input_range,[output_range],[grouped],[labels],[summary],[ds_large],[ds_small],[confid]";
constexpr char16_t kFunctionHint365[] = u"input_range,[output_range],[damp],[stderrs],[chart]";
constexpr char16_t kFunctionHint366[] = u"input_range,[output_range],[inverse],[labels]";
constexpr char16_t kFunctionHint367[] = u"input_range1,input_range2,[output_range],[labels],[alpha]";
constexpr char16_t kFunctionHint368[] = u"input_range,[output_range],[bin_range],[pareto],[chartc],[chart],[labels]";
constexpr char16_t kFunctionHint369[] = u"input_range,[output_range],[grouped],[labels]";
constexpr char16_t kFunctionHint370[] = u"input_range,[output_range],[interval],[stderrs],[chart],[labels]";
// PTTESTM, PTTESTV and TTESTM share the list. ZTESTM has the same six names and two variances
// after them (kFunctionHint375), while FTESTV has no difference argument and stops at alpha
// (kFunctionHint367).
constexpr char16_t kFunctionHint371[] = u"input_range1,input_range2,[output_range],[labels],[alpha],[difference]";
// RANDOM reads no input, so its first and required argument is the output range. In the lists of
// the other analysis tools the output range is optional and follows the input.
constexpr char16_t kFunctionHint372[] = u"output_range,[variables],[points],[distribution],[seed],[from],[to]";
// Thirteen names. The output range is eleventh here, not directly after the inputs as in the other
// analysis tools, and a separate [summary_range] is sixth. The y values are given before the x
// values.
constexpr char16_t kFunctionHint373[] = u"input_y_range,input_x_range,[constant],[labels],[confid],[summary_range],[residuals],[standard_residuals],[residual_plots],[line_plots],[output_range],[normal_plots],[probability_range]";
constexpr char16_t kFunctionHint374[] = u"input_range,[output_range],[method],[rate],[labels]";
constexpr char16_t kFunctionHint375[] = u"input_range1,input_range2,[output_range],[labels],[alpha],[difference],[variance1],[variance2]";
// From here to the end are the texts first used by the newer block. Many newer rows are renamed
// forms of built-in functions and point at arrays further up: STDEV.S uses kFunctionHint25, for
// example, and RANK.EQ uses kFunctionHint279.
constexpr char16_t kFunctionHint376[] = u"function_num,options,ref1,[ref2,...]";
constexpr char16_t kFunctionHint377[] = u"array,[format]";
constexpr char16_t kFunctionHint378[] = u"number,radix,[min_length]";
constexpr char16_t kFunctionHint379[] = u"x,alpha,beta,cumulative,[A],[B]";
// The trials come first and the successes third, the reverse of BINOM.DIST. The optional number_s2
// closes the range; without it the call is about the one count number_s.
constexpr char16_t kFunctionHint380[] = u"trials,probability_s,number_s,[number_s2]";
constexpr char16_t kFunctionHint381[] = u"number1,number2";
constexpr char16_t kFunctionHint382[] = u"number,shift_amount";
constexpr char16_t kFunctionHint383[] = u"number,[significance],[mode]";
constexpr char16_t kFunctionHint384[] = u"number,[significance]";
constexpr char16_t kFunctionHint385[] = u"x,deg_freedom,cumulative";
constexpr char16_t kFunctionHint386[] = u"array,col_num1,[col_num2,...]";
constexpr char16_t kFunctionHint387[] = u"array,row_num1,[row_num2,...]";
// DAYS has the end date first, against the habit of DATEDIF and DAYS360. Exchanging the function
// without exchanging the arguments turns the sign of the result: from 1 to 31 January it is
// DAYS(31 January, 1 January) that gives 30.
constexpr char16_t kFunctionHint388[] = u"end_date,start_date";
constexpr char16_t kFunctionHint389[] = u"text,radix";
constexpr char16_t kFunctionHint390[] = u"array,[rows],[columns]";
// EXPAND adds a fill value to the list that TAKE and DROP share in the array above. It can make an
// array larger, and the new places need a content; TAKE and DROP never add places.
constexpr char16_t kFunctionHint391[] = u"array,[rows],[columns],[pad_with]";
constexpr char16_t kFunctionHint392[] = u"x,deg_freedom1,deg_freedom2,cumulative";
constexpr char16_t kFunctionHint393[] = u"value,field_name";
constexpr char16_t kFunctionHint394[] = u"array,include,[if_empty]";
constexpr char16_t kFunctionHint395[] = u"xml,xpath";
constexpr char16_t kFunctionHint396[] = u"target_date,values,timeline,[seasonality],[data_completion],[aggregation]";
// FORECAST.ETS.CONFINT inserts the optional confidence level as the fourth argument, which moves
// seasonality, data completion and aggregation one place on from where FORECAST.ETS has them.
constexpr char16_t kFunctionHint397[] = u"target_date,values,timeline,[confidence_level],[seasonality],[data_completion],[aggregation]";
// The seasonality and statistic functions take no target date, so the values come first.
// FORECAST.ETS.STAT then has a required statistic_type third (kFunctionHint399), in the place
// where this list already has an optional argument.
constexpr char16_t kFunctionHint398[] = u"values,timeline,[data_completion],[aggregation]";
constexpr char16_t kFunctionHint399[] = u"values,timeline,statistic_type,[seasonality],[data_completion],[aggregation]";
constexpr char16_t kFunctionHint400[] = u"sample_s,number_sample,population_s,number_pop,cumulative";
constexpr char16_t kFunctionHint401[] = u"value,value_if_na";
// Conditions and values run in pairs, and the second group in brackets repeats as a whole. The
// first value stands in brackets of its own, apart from logical1.
constexpr char16_t kFunctionHint402[] = u"logical1,[value_if_true1],[logical2,value_if_true2,...]";
constexpr char16_t kFunctionHint403[] = u"date";
constexpr char16_t kFunctionHint404[] = u"max_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kFunctionHint405[] = u"min_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kFunctionHint406[] = u"dimension";
constexpr char16_t kFunctionHint407[] = u"number_f,number_s,probability_s,cumulative";
constexpr char16_t kFunctionHint408[] = u"start_date,end_date,[weekend],[holidays]";
constexpr char16_t kFunctionHint409[] = u"z,cumulative";
constexpr char16_t kFunctionHint410[] = u"text,[decimal_separator],[group_separator]";
// PDURATION and RRI agree on pv and fv and differ in the first name: given a rate, PDURATION finds
// the periods; given nper, RRI finds the rate (kFunctionHint416). Each list leaves out what its
// function works out.
constexpr char16_t kFunctionHint411[] = u"rate,pv,fv";
constexpr char16_t kFunctionHint412[] = u"[rows],[columns],[min],[max],[whole_number]";
// The case switch has a different place in each of the three REGEX lists: fourth after
// [return_mode] here, fifth after [occurrence] in REGEXREPLACE, and third in REGEXTEST.
constexpr char16_t kFunctionHint413[] = u"text,pattern,[return_mode],[case_sensitivity]";
constexpr char16_t kFunctionHint414[] = u"text,pattern,replacement,[occurrence],[case_sensitivity]";
constexpr char16_t kFunctionHint415[] = u"text,pattern,[case_sensitivity]";
constexpr char16_t kFunctionHint416[] = u"nper,pv,fv";
constexpr char16_t kFunctionHint417[] = u"[rows],[columns],[start],[step]";
constexpr char16_t kFunctionHint418[] = u"array,[sort_index],[sort_order],[by_col]";
constexpr char16_t kFunctionHint419[] = u"array,by_array1,[sort_order1],[by_array2,sort_order2,...]";
// The name default_or_value2 covers two readings of one position. In SWITCH(x,1,"a","b") the
// fourth argument has no result after it and is the default; in SWITCH(x,1,"a",2,"b") it is
// followed by a result and is a second value to compare.
constexpr char16_t kFunctionHint420[] = u"expression,value1,result1,[default_or_value2,result2,...]";
constexpr char16_t kFunctionHint421[] = u"text,delimiter,[instance_num],[match_mode],[match_end],[if_not_found]";
constexpr char16_t kFunctionHint422[] = u"delimiter,ignore_empty,text1,[text2,...]";
// The column delimiter comes before the row delimiter. To split into rows alone a call leaves the
// second argument empty and gives the third, which is why both are shown in brackets. Compare
// TEXTJOIN, where the delimiter comes before the texts (kFunctionHint422).
constexpr char16_t kFunctionHint423[] = u"input_text,[col_delimiter],[row_delimiter],[include_empty],[pad_with]";
constexpr char16_t kFunctionHint424[] = u"array,[ignore],[scan_by_col]";
constexpr char16_t kFunctionHint425[] = u"text,[source_language],[target_language]";
constexpr char16_t kFunctionHint426[] = u"range,[trim_rows],[trim_cols]";
constexpr char16_t kFunctionHint427[] = u"array,[by_col],[exactly_once]";
constexpr char16_t kFunctionHint428[] = u"value,[format]";
constexpr char16_t kFunctionHint429[] = u"url";
constexpr char16_t kFunctionHint430[] = u"start_date,days,[weekend],[holidays]";
constexpr char16_t kFunctionHint431[] = u"array,wrap_count,[pad_with]";
// XLOOKUP has [if_not_found] fourth, ahead of the two modes. XMATCH, in the next array, has
// neither that nor a return array, so match_mode is fifth for XLOOKUP and third for XMATCH.
constexpr char16_t kFunctionHint432[] = u"lookup_value,lookup_array,return_array,[if_not_found],[match_mode],[search_mode]";
constexpr char16_t kFunctionHint433[] = u"lookup_value,lookup_array,[match_mode],[search_mode]";

} // namespace

// SearchNameBlock depends on this order: a dot sorts before '?', and digits before letters, as in
// ACTIVATE, ACTIVATE.NEXT, ACTIVATE? and ATAN, ATAN2, ATANH. Looking up ABS in 979 rows visits
// rows 489, 244, 121, 60, 29, 14, 6, 2, 0 and then 1, the full ten comparisons. A row out of place
// can hide others from the search. Too few rows would still compile and leave null names at the
// end. Numbers are not in row order, so finding a name by id needs a scan.
const FunctionNameEntry EnglishFunctionNames[kFunctionDescriptorCount] = {
    {u"A1.R1C1", 0x801E, nullptr}, {u"ABS", 0x0018, kFunctionHint0}, {u"ABSREF", 0x004F, kFunctionHint1},
    {u"ACCRINT", 0x01D5, kFunctionHint2}, {u"ACCRINTM", 0x01D6, kFunctionHint3}, {u"ACOS", 0x0063, kFunctionHint0},
    {u"ACOSH", 0x00E9, kFunctionHint0}, {u"ACTIVATE", 0x8067, kFunctionHint4}, {u"ACTIVATE.NEXT", 0x8068, kFunctionHint5},
    {u"ACTIVATE.PREV", 0x8069, kFunctionHint5}, {u"ACTIVATE?", 0x9067, kFunctionHint4}, {u"ACTIVE.CELL", 0x005E, kFunctionHint6},
    {u"ACTIVE.CELL.FONT", 0x81DC, kFunctionHint7}, {u"ADD.ARROW", 0x8051, nullptr}, {u"ADD.BAR", 0x0097, kFunctionHint8},
    {u"ADD.CHART.AUTOFORMAT", 0x8186, nullptr}, {u"ADD.COMMAND", 0x0099, kFunctionHint9}, {u"ADD.LIST.ITEM", 0x81C3, nullptr},
    {u"ADD.MENU", 0x0098, kFunctionHint10}, {u"ADD.OVERLAY", 0x804B, nullptr}, {u"ADD.TOOL", 0x8115, nullptr},
    {u"ADD.TOOLBAR", 0x00FD, kFunctionHint11}, {u"ADDIN.MANAGER", 0x8141, nullptr}, {u"ADDIN.MANAGER?", 0x9141, nullptr},
    {u"ADDRESS", 0x00DB, kFunctionHint12}, {u"ALERT", 0x8076, kFunctionHint13}, {u"ALIGNMENT", 0x802B, kFunctionHint14},
    {u"ALIGNMENT?", 0x902B, nullptr}, {u"AMORDEGRC", 0x01D2, kFunctionHint15}, {u"AMORLINC", 0x01D3, kFunctionHint15},
    {u"AND", 0x0024, kFunctionHint16}, {u"APP.ACTIVATE", 0x807D, nullptr}, {u"APP.ACTIVATE.ORRIN", 0x81D5, nullptr},
    {u"APP.MAXIMIZE", 0x80AD, kFunctionHint6}, {u"APP.MINIMIZE", 0x80AC, kFunctionHint6}, {u"APP.MOVE", 0x80AA, kFunctionHint17},
    {u"APP.MOVE?", 0x90AA, kFunctionHint17}, {u"APP.RESTORE", 0x80A9, kFunctionHint6}, {u"APP.SIZE", 0x80AB, kFunctionHint17},
    {u"APP.SIZE?", 0x90AB, kFunctionHint17}, {u"APP.TITLE", 0x0106, kFunctionHint18}, {u"APPLY.NAMES", 0x8085, nullptr},
    {u"APPLY.NAMES?", 0x9085, nullptr}, {u"APPLY.STYLE", 0x80D4, nullptr}, {u"APPLY.STYLE?", 0x90D4, nullptr},
    {u"AREAS", 0x004B, kFunctionHint19}, {u"ARGUMENT", 0x0051, kFunctionHint20}, {u"ARRANGE.ALL", 0x800C, nullptr},
    {u"ARRANGE.ALL?", 0x900C, nullptr}, {u"ASC", 0x00D6, kFunctionHint21}, {u"ASIN", 0x0062, kFunctionHint0},
    {u"ASINH", 0x00E8, kFunctionHint0}, {u"ASSIGN.TO.OBJECT", 0x80D5, kFunctionHint22}, {u"ASSIGN.TO.OBJECT?", 0x90D5, nullptr},
    {u"ASSIGN.TO.TOOL", 0x8125, nullptr}, {u"ATAN", 0x0012, kFunctionHint0}, {u"ATAN2", 0x0061, kFunctionHint23},
    {u"ATANH", 0x00EA, kFunctionHint0}, {u"ATTACH.TEXT", 0x8050, kFunctionHint24}, {u"ATTACH.TEXT?", 0x9050, nullptr},
    {u"ATTACH.TOOLBARS?", 0x9143, nullptr}, {u"AUTO.OUTLINE", 0x8189, nullptr}, {u"AVEDEV", 0x010D, kFunctionHint25},
    {u"AVERAGE", 0x0005, kFunctionHint25}, {u"AVERAGEA", 0x0169, kFunctionHint26}, {u"AVERAGEIF", 0x01E3, kFunctionHint27},
    {u"AVERAGEIFS", 0x01E4, kFunctionHint28}, {u"AXES", 0x804E, kFunctionHint29}, {u"AXES?", 0x904E, nullptr},
    {u"BAHTTEXT", 0x0170, kFunctionHint0}, {u"BEEP", 0x8000, kFunctionHint30}, {u"BESSELI", 0x01AC, kFunctionHint31},
    {u"BESSELJ", 0x01A9, kFunctionHint31}, {u"BESSELK", 0x01AA, kFunctionHint31}, {u"BESSELY", 0x01AB, kFunctionHint31},
    {u"BETADIST", 0x010E, kFunctionHint32}, {u"BETAINV", 0x0110, kFunctionHint33}, {u"BIN2DEC", 0x0189, kFunctionHint0},
    {u"BIN2HEX", 0x018B, kFunctionHint34}, {u"BIN2OCT", 0x018A, kFunctionHint34}, {u"BINOMDIST", 0x0111, kFunctionHint35},
    {u"BORDER", 0x802D, kFunctionHint36}, {u"BORDER?", 0x902D, nullptr}, {u"BREAK", 0x00AD, kFunctionHint6},
    {u"BRING.TO.FRONT", 0x80AE, kFunctionHint6}, {u"CALCULATE.DOCUMENT", 0x80A7, kFunctionHint6}, {u"CALCULATE.NOW", 0x801F, kFunctionHint6},
    {u"CALCULATION", 0x8020, kFunctionHint37}, {u"CALCULATION?", 0x9020, nullptr}, {u"CALL", 0x0096, kFunctionHint38},
    {u"CALLER", 0x0059, kFunctionHint6}, {u"CANCEL.COPY", 0x8078, kFunctionHint39}, {u"CANCEL.KEY", 0x00AA, kFunctionHint40},
    {u"CEILING", 0x0120, kFunctionHint41}, {u"CELL", 0x007D, kFunctionHint42}, {u"CELL.PROTECTION", 0x802E, kFunctionHint43},
    {u"CELL.PROTECTION?", 0x902E, nullptr}, {u"CHANGE.LINK", 0x80A6, nullptr}, {u"CHANGE.LINK?", 0x90A6, nullptr},
    {u"CHAR", 0x006F, kFunctionHint0}, {u"CHART.ADD.DATA", 0x8188, nullptr}, {u"CHART.TREND", 0x815E, nullptr},
    {u"CHART.WIZARD", 0x8120, nullptr}, {u"CHART.WIZARD?", 0x9120, nullptr}, {u"CHECK.COMMAND", 0x009B, kFunctionHint44},
    {u"CHECKBOX.PROPERTIES", 0x81B3, kFunctionHint45}, {u"CHECKBOX.PROPERTIES?", 0x91B3, nullptr}, {u"CHIDIST", 0x0112, kFunctionHint46},
    {u"CHIINV", 0x0113, kFunctionHint47}, {u"CHITEST", 0x0132, kFunctionHint48}, {u"CHOOSE", 0x0064, kFunctionHint49},
    {u"CLEAN", 0x00A2, kFunctionHint21}, {u"CLEAR", 0x8034, kFunctionHint50}, {u"CLEAR.OUTLINE", 0x81C1, nullptr},
    {u"CLEAR.ROUTING.SLIP", 0x81D4, nullptr}, {u"CLEAR?", 0x9034, kFunctionHint50}, {u"CLOSE", 0x8010, nullptr},
    {u"CLOSE.ALL", 0x8003, nullptr}, {u"CODE", 0x0079, kFunctionHint21}, {u"COLOR.PALETTE", 0x80A1, kFunctionHint51},
    {u"COLOR.PALETTE?", 0x90A1, nullptr}, {u"COLUMN", 0x0009, kFunctionHint52}, {u"COLUMN.WIDTH", 0x802F, kFunctionHint53},
    {u"COLUMN.WIDTH?", 0x902F, nullptr}, {u"COLUMNS", 0x004D, kFunctionHint54}, {u"COMBIN", 0x0114, kFunctionHint55},
    {u"COMBINATION", 0x8049, nullptr}, {u"COMBINATION?", 0x9049, nullptr}, {u"COMPLEX", 0x019B, kFunctionHint56},
    {u"CONCATENATE", 0x0150, kFunctionHint57}, {u"CONFIDENCE", 0x0115, kFunctionHint58}, {u"CONSOLIDATE", 0x80BF, nullptr},
    {u"CONSOLIDATE?", 0x90BF, nullptr}, {u"CONSTRAIN.NUMERIC", 0x8129, nullptr}, {u"CONVERT", 0x01D4, kFunctionHint59},
    {u"COPY", 0x8032, kFunctionHint60}, {u"COPY.CHART", 0x8093, kFunctionHint61}, {u"COPY.PICTURE", 0x806C, nullptr},
    {u"COPY.PICTURE?", 0x906C, nullptr}, {u"COPY.TOOL", 0x8127, nullptr}, {u"CORREL", 0x0133, kFunctionHint62},
    {u"COS", 0x0010, kFunctionHint0}, {u"COSH", 0x00E6, kFunctionHint0}, {u"COUNT", 0x0000, kFunctionHint26},
    {u"COUNTA", 0x00A9, kFunctionHint26}, {u"COUNTBLANK", 0x015B, kFunctionHint63}, {u"COUNTIF", 0x015A, kFunctionHint64},
    {u"COUNTIFS", 0x01E1, kFunctionHint65}, {u"COUPDAYBS", 0x01C4, kFunctionHint66}, {u"COUPDAYS", 0x01C5, kFunctionHint66},
    {u"COUPDAYSNC", 0x01C6, kFunctionHint66}, {u"COUPNCD", 0x01C7, kFunctionHint66}, {u"COUPNUM", 0x01C8, kFunctionHint66},
    {u"COUPPCD", 0x01C9, kFunctionHint66}, {u"COVAR", 0x0134, kFunctionHint62}, {u"CREATE.NAMES", 0x803E, kFunctionHint67},
    {u"CREATE.NAMES?", 0x903E, kFunctionHint67}, {u"CREATE.OBJECT", 0x00EC, kFunctionHint68}, {u"CREATE.PUBLISHER", 0x80D9, nullptr},
    {u"CREATE.PUBLISHER?", 0x90D9, nullptr}, {u"CRITBINOM", 0x0116, kFunctionHint69}, {u"CUBEKPIMEMBER", 0x01DD, kFunctionHint70},
    {u"CUBEMEMBER", 0x017D, kFunctionHint71}, {u"CUBEMEMBERPROPERTY", 0x017E, kFunctionHint72}, {u"CUBERANKEDMEMBER", 0x017F, kFunctionHint73},
    {u"CUBESET", 0x01DE, kFunctionHint74}, {u"CUBESETCOUNT", 0x01DF, kFunctionHint75}, {u"CUBEVALUE", 0x017C, kFunctionHint76},
    {u"CUMIPMT", 0x01C0, kFunctionHint77}, {u"CUMPRINC", 0x01BF, kFunctionHint77}, {u"CUSTOM.REPEAT", 0x00F0, kFunctionHint78},
    {u"CUSTOM.UNDO", 0x00EF, kFunctionHint79}, {u"CUSTOMIZE.TOOLBAR?", 0x9114, nullptr}, {u"CUT", 0x8031, kFunctionHint60},
    {u"DATA.DELETE", 0x8024, nullptr}, {u"DATA.DELETE?", 0x9024, nullptr}, {u"DATA.FIND", 0x8022, nullptr},
    {u"DATA.FIND.NEXT", 0x8063, nullptr}, {u"DATA.FIND.PREV", 0x8064, nullptr}, {u"DATA.FORM", 0x8092, kFunctionHint6},
    {u"DATA.LABEL", 0x817B, kFunctionHint80}, {u"DATA.SERIES", 0x8028, kFunctionHint81}, {u"DATA.SERIES?", 0x9028, nullptr},
    {u"DATE", 0x0041, kFunctionHint82}, {u"DATEDIF", 0x015F, kFunctionHint83}, {u"DATESTRING", 0x0160, kFunctionHint84},
    {u"DATEVALUE", 0x008C, kFunctionHint85}, {u"DAVERAGE", 0x002A, kFunctionHint86}, {u"DAY", 0x0043, kFunctionHint84},
    {u"DAYS360", 0x00DC, kFunctionHint87}, {u"DB", 0x00F7, kFunctionHint88}, {u"DBCS", 0x00D7, kFunctionHint21},
    {u"DCOUNT", 0x0028, kFunctionHint89}, {u"DCOUNTA", 0x00C7, kFunctionHint89}, {u"DDB", 0x0090, kFunctionHint90},
    {u"DEC2BIN", 0x0183, kFunctionHint34}, {u"DEC2HEX", 0x0184, kFunctionHint34}, {u"DEC2OCT", 0x0185, kFunctionHint34},
    {u"DEFINE.NAME", 0x803D, kFunctionHint91}, {u"DEFINE.NAME?", 0x903D, nullptr}, {u"DEFINE.STYLE", 0x80E5, nullptr},
    {u"DEGREES", 0x0157, kFunctionHint92}, {u"DELETE.ARROW", 0x807E, nullptr}, {u"DELETE.BAR", 0x00C8, kFunctionHint93},
    {u"DELETE.CHART.AUTOFORMAT", 0x8187, nullptr}, {u"DELETE.COMMAND", 0x009F, kFunctionHint94}, {u"DELETE.FORMAT", 0x806F, kFunctionHint95},
    {u"DELETE.MENU", 0x009E, kFunctionHint96}, {u"DELETE.NAME", 0x806E, kFunctionHint97}, {u"DELETE.OVERLAY", 0x8099, nullptr},
    {u"DELETE.STYLE", 0x80A2, nullptr}, {u"DELETE.TOOL", 0x8121, nullptr}, {u"DELETE.TOOLBAR", 0x00FE, kFunctionHint98},
    {u"DELTA", 0x01A2, kFunctionHint99}, {u"DEMOTE", 0x80CB, nullptr}, {u"DEMOTE?", 0x90CB, nullptr},
    {u"DEREF", 0x005A, kFunctionHint19}, {u"DEVSQ", 0x013E, kFunctionHint25}, {u"DGET", 0x00EB, kFunctionHint86},
    {u"DIALOG.BOX", 0x00A1, kFunctionHint100}, {u"DIRECTORY", 0x007B, kFunctionHint101}, {u"DISABLE.INPUT", 0x808C, nullptr},
    {u"DISC", 0x01B3, kFunctionHint102}, {u"DISPLAY", 0x801B, nullptr}, {u"DISPLAY?", 0x901B, nullptr},
    {u"DMAX", 0x002C, kFunctionHint86}, {u"DMIN", 0x002B, kFunctionHint86}, {u"DOCUMENTS", 0x005D, kFunctionHint103},
    {u"DOLLAR", 0x000D, kFunctionHint104}, {u"DOLLARDE", 0x01BB, kFunctionHint105}, {u"DOLLARFR", 0x01BC, kFunctionHint106},
    {u"DPRODUCT", 0x00BD, kFunctionHint86}, {u"DSTDEV", 0x002D, kFunctionHint86}, {u"DSTDEVP", 0x00C3, kFunctionHint86},
    {u"DSUM", 0x0029, kFunctionHint86}, {u"DUPLICATE", 0x80D3, kFunctionHint6}, {u"DURATION", 0x01CA, kFunctionHint107},
    {u"DVAR", 0x002F, kFunctionHint86}, {u"DVARP", 0x00C4, kFunctionHint86}, {u"ECHO", 0x0057, kFunctionHint108},
    {u"EDATE", 0x01C1, kFunctionHint109}, {u"EDIT.COLOR", 0x80DF, kFunctionHint110}, {u"EDIT.COLOR?", 0x90DF, nullptr},
    {u"EDIT.DELETE", 0x8036, kFunctionHint111}, {u"EDIT.DELETE?", 0x9036, kFunctionHint111}, {u"EDIT.OBJECT", 0x8116, nullptr},
    {u"EDIT.REPEAT", 0x805A, nullptr}, {u"EDIT.SERIES", 0x80E4, kFunctionHint112}, {u"EDIT.SERIES?", 0x90E4, nullptr},
    {u"EDIT.TOOL", 0x8157, nullptr}, {u"EDITBOX.PROPERTIES", 0x81B6, nullptr}, {u"EDITBOX.PROPERTIES?", 0x91B6, nullptr},
    {u"EDITION.OPTIONS", 0x80FB, nullptr}, {u"EFFECT", 0x01BE, kFunctionHint113}, {u"ELSE", 0x00DF, kFunctionHint6},
    {u"ELSE.IF", 0x00E0, kFunctionHint114}, {u"ENABLE.COMMAND", 0x009A, kFunctionHint115}, {u"ENABLE.OBJECT", 0x81BC, kFunctionHint116},
    {u"ENABLE.TIPWIZARD", 0x81DD, nullptr}, {u"ENABLE.TOOL", 0x0109, kFunctionHint117}, {u"END.IF", 0x00E1, kFunctionHint6},
    {u"ENTER.DATA", 0x80F3, nullptr}, {u"EOMONTH", 0x01C2, kFunctionHint109}, {u"ERF", 0x01A7, kFunctionHint118},
    {u"ERFC", 0x01A8, kFunctionHint119}, {u"ERROR", 0x0054, kFunctionHint40}, {u"ERROR.TYPE", 0x0105, kFunctionHint120},
    {u"ERRORBAR.X", 0x81CF, nullptr}, {u"ERRORBAR.Y", 0x81D0, nullptr}, {u"EVALUATE", 0x0101, kFunctionHint121},
    {u"EVEN", 0x0117, kFunctionHint0}, {u"EXACT", 0x0075, kFunctionHint122}, {u"EXEC", 0x006E, kFunctionHint123},
    {u"EXECUTE", 0x00B2, kFunctionHint124}, {u"EXP", 0x0015, kFunctionHint0}, {u"EXPONDIST", 0x0118, kFunctionHint125},
    {u"EXTEND.POLYGON", 0x810C, kFunctionHint54}, {u"EXTRACT", 0x8023, kFunctionHint126}, {u"EXTRACT?", 0x9023, kFunctionHint126},
    {u"FACT", 0x00B8, kFunctionHint0}, {u"FACTDOUBLE", 0x019F, kFunctionHint0}, {u"FALSE", 0x0023, kFunctionHint6},
    {u"FCLOSE", 0x0085, kFunctionHint127}, {u"FDIST", 0x0119, kFunctionHint128}, {u"FILE.CLOSE", 0x8090, kFunctionHint129},
    {u"FILE.DELETE", 0x8006, kFunctionHint51}, {u"FILE.DELETE?", 0x9006, nullptr}, {u"FILES", 0x00A6, kFunctionHint130},
    {u"FILL.AUTO", 0x8112, nullptr}, {u"FILL.DOWN", 0x8039, kFunctionHint6}, {u"FILL.GROUP", 0x80C8, nullptr},
    {u"FILL.GROUP?", 0x90C8, nullptr}, {u"FILL.LEFT", 0x8098, kFunctionHint6}, {u"FILL.RIGHT", 0x8038, kFunctionHint6},
    {u"FILL.UP", 0x8097, kFunctionHint6}, {u"FILTER", 0x81BF, kFunctionHint131}, {u"FILTER.ADVANCED", 0x8172, kFunctionHint132},
    {u"FILTER.ADVANCED?", 0x9172, kFunctionHint132}, {u"FILTER.SHOW.ALL", 0x81C0, kFunctionHint6}, {u"FILTER?", 0x91BF, kFunctionHint131},
    {u"FIND", 0x007C, kFunctionHint133}, {u"FIND.FILE?", 0x91DB, kFunctionHint6}, {u"FINDB", 0x00CD, kFunctionHint133},
    {u"FINV", 0x011A, kFunctionHint134}, {u"FISHER", 0x011B, kFunctionHint119}, {u"FISHERINV", 0x011C, kFunctionHint135},
    {u"FIXED", 0x000E, kFunctionHint136}, {u"FLOOR", 0x011D, kFunctionHint41}, {u"FONT", 0x801A, nullptr},
    {u"FONT.PROPERTIES", 0x817D, kFunctionHint7}, {u"FONT.PROPERTIES?", 0x917D, nullptr}, {u"FONT?", 0x901A, nullptr},
    {u"FOPEN", 0x0084, kFunctionHint137}, {u"FOR", 0x00AB, kFunctionHint138}, {u"FOR.CELL", 0x00E2, kFunctionHint139},
    {u"FORECAST", 0x0135, kFunctionHint140}, {u"FORMAT.AUTO", 0x810D, nullptr}, {u"FORMAT.AUTO?", 0x910D, nullptr},
    {u"FORMAT.CHART", 0x81D1, nullptr}, {u"FORMAT.CHART?", 0x91D1, nullptr}, {u"FORMAT.CHARTTYPE", 0x81A7, nullptr},
    {u"FORMAT.CHARTTYPE?", 0x91A7, nullptr}, {u"FORMAT.FONT", 0x8096, kFunctionHint141}, {u"FORMAT.FONT?", 0x9096, nullptr},
    {u"FORMAT.LEGEND", 0x8058, kFunctionHint142}, {u"FORMAT.LEGEND?", 0x9058, nullptr}, {u"FORMAT.MAIN", 0x80E1, nullptr},
    {u"FORMAT.MAIN?", 0x90E1, nullptr}, {u"FORMAT.MOVE", 0x8080, kFunctionHint143}, {u"FORMAT.MOVE?", 0x9080, kFunctionHint143},
    {u"FORMAT.NUMBER", 0x802A, kFunctionHint95}, {u"FORMAT.NUMBER?", 0x902A, nullptr}, {u"FORMAT.OVERLAY", 0x80E2, nullptr},
    {u"FORMAT.OVERLAY?", 0x90E2, nullptr}, {u"FORMAT.SHAPE", 0x810B, kFunctionHint144}, {u"FORMAT.SIZE", 0x8081, nullptr},
    {u"FORMAT.SIZE?", 0x9081, nullptr}, {u"FORMAT.TEXT", 0x8059, kFunctionHint145}, {u"FORMAT.TEXT?", 0x9059, nullptr},
    {u"FORMULA", 0x8060, kFunctionHint146}, {u"FORMULA.ARRAY", 0x8062, kFunctionHint146}, {u"FORMULA.CONVERT", 0x00F1, kFunctionHint147},
    {u"FORMULA.FILL", 0x8061, kFunctionHint146}, {u"FORMULA.FIND", 0x8040, kFunctionHint148}, {u"FORMULA.FIND.NEXT", 0x8065, kFunctionHint6},
    {u"FORMULA.FIND.PREV", 0x8066, kFunctionHint6}, {u"FORMULA.FIND?", 0x9040, nullptr}, {u"FORMULA.GOTO", 0x803F, kFunctionHint149},
    {u"FORMULA.GOTO?", 0x903F, nullptr}, {u"FORMULA.REPLACE", 0x8082, kFunctionHint150}, {u"FORMULA.REPLACE?", 0x9082, nullptr},
    {u"FPOS", 0x008B, kFunctionHint151}, {u"FREAD", 0x0088, kFunctionHint152}, {u"FREADLN", 0x0087, kFunctionHint127},
    {u"FREEZE.PANES", 0x8087, kFunctionHint153}, {u"FREQUENCY", 0x00FC, kFunctionHint154}, {u"FSIZE", 0x0086, kFunctionHint127},
    {u"FTEST", 0x0136, kFunctionHint62}, {u"FULL", 0x800F, nullptr}, {u"FULL.SCREEN", 0x81A0, kFunctionHint108},
    {u"FUNCTION.WIZARD?", 0x91C2, nullptr}, {u"FV", 0x0039, kFunctionHint155}, {u"FVSCHEDULE", 0x01DC, kFunctionHint156},
    {u"FWRITE", 0x008A, kFunctionHint157}, {u"FWRITELN", 0x0089, kFunctionHint157}, {u"GALLERY.3D.AREA", 0x80C1, nullptr},
    {u"GALLERY.3D.AREA?", 0x90C1, nullptr}, {u"GALLERY.3D.BAR", 0x8110, nullptr}, {u"GALLERY.3D.BAR?", 0x9110, nullptr},
    {u"GALLERY.3D.COLUMN", 0x80C2, nullptr}, {u"GALLERY.3D.COLUMN?", 0x90C2, nullptr}, {u"GALLERY.3D.LINE", 0x80C3, nullptr},
    {u"GALLERY.3D.LINE?", 0x90C3, nullptr}, {u"GALLERY.3D.PIE", 0x80C4, nullptr}, {u"GALLERY.3D.PIE?", 0x90C4, nullptr},
    {u"GALLERY.3D.SURFACE", 0x8111, nullptr}, {u"GALLERY.3D.SURFACE?", 0x9111, nullptr}, {u"GALLERY.AREA", 0x8043, kFunctionHint158},
    {u"GALLERY.AREA?", 0x9043, nullptr}, {u"GALLERY.BAR", 0x8044, kFunctionHint158}, {u"GALLERY.BAR?", 0x9044, nullptr},
    {u"GALLERY.COLUMN", 0x8045, kFunctionHint158}, {u"GALLERY.COLUMN?", 0x9045, nullptr}, {u"GALLERY.CUSTOM", 0x8184, nullptr},
    {u"GALLERY.DOUGHNUT", 0x8158, kFunctionHint158}, {u"GALLERY.DOUGHNUT?", 0x9158, nullptr}, {u"GALLERY.LINE", 0x8046, kFunctionHint158},
    {u"GALLERY.LINE?", 0x9046, nullptr}, {u"GALLERY.PIE", 0x8047, kFunctionHint158}, {u"GALLERY.PIE?", 0x9047, nullptr},
    {u"GALLERY.RADAR", 0x80F9, kFunctionHint158}, {u"GALLERY.RADAR?", 0x90F9, nullptr}, {u"GALLERY.SCATTER", 0x8048, kFunctionHint158},
    {u"GALLERY.SCATTER?", 0x9048, nullptr}, {u"GAMMADIST", 0x011E, kFunctionHint159}, {u"GAMMAINV", 0x011F, kFunctionHint160},
    {u"GAMMALN", 0x010F, kFunctionHint119}, {u"GCD", 0x01D9, kFunctionHint25}, {u"GEOMEAN", 0x013F, kFunctionHint25},
    {u"GESTEP", 0x01A3, kFunctionHint161}, {u"GET.BAR", 0x00B6, kFunctionHint162}, {u"GET.CELL", 0x00B9, kFunctionHint163},
    {u"GET.CHART.ITEM", 0x00A0, kFunctionHint164}, {u"GET.DEF", 0x0091, kFunctionHint165}, {u"GET.DOCUMENT", 0x00BC, kFunctionHint166},
    {u"GET.FORMULA", 0x006A, kFunctionHint19}, {u"GET.LINK.INFO", 0x00F2, kFunctionHint167}, {u"GET.MOVIE", 0x014F, kFunctionHint168},
    {u"GET.NAME", 0x006B, kFunctionHint169}, {u"GET.NOTE", 0x00BF, kFunctionHint170}, {u"GET.OBJECT", 0x00F6, kFunctionHint171},
    {u"GET.PIVOT.FIELD", 0x0154, kFunctionHint172}, {u"GET.PIVOT.ITEM", 0x0155, kFunctionHint173}, {u"GET.PIVOT.TABLE", 0x0153, kFunctionHint174},
    {u"GET.TOOL", 0x0103, kFunctionHint175}, {u"GET.TOOLBAR", 0x0102, kFunctionHint176}, {u"GET.WINDOW", 0x00BB, kFunctionHint177},
    {u"GET.WORKBOOK", 0x010C, kFunctionHint166}, {u"GET.WORKSPACE", 0x00BA, kFunctionHint178}, {u"GETPIVOTDATA", 0x0166, kFunctionHint179},
    {u"GOAL.SEEK", 0x80C6, kFunctionHint180}, {u"GOAL.SEEK?", 0x90C6, kFunctionHint180}, {u"GOTO", 0x0035, kFunctionHint19},
    {u"GRIDLINES", 0x804C, kFunctionHint181}, {u"GRIDLINES?", 0x904C, nullptr}, {u"GROUP", 0x00F5, kFunctionHint6},
    {u"GROWTH", 0x0034, kFunctionHint182}, {u"HALT", 0x0036, kFunctionHint183}, {u"HARMEAN", 0x0140, kFunctionHint25},
    {u"HELP", 0x00B5, kFunctionHint184}, {u"HEX2BIN", 0x0180, kFunctionHint34}, {u"HEX2DEC", 0x0181, kFunctionHint0},
    {u"HEX2OCT", 0x0182, kFunctionHint34}, {u"HIDE", 0x805D, kFunctionHint6}, {u"HIDE.DIALOG", 0x81BA, nullptr},
    {u"HIDE.OBJECT", 0x80D7, kFunctionHint185}, {u"HLINE", 0x8071, kFunctionHint186}, {u"HLOOKUP", 0x0065, kFunctionHint187},
    {u"HOUR", 0x0047, kFunctionHint84}, {u"HPAGE", 0x8073, kFunctionHint188}, {u"HSCROLL", 0x8075, kFunctionHint189},
    {u"HYPERLINK", 0x0167, kFunctionHint190}, {u"HYPGEOMDIST", 0x0121, kFunctionHint191}, {u"IF", 0x0001, kFunctionHint192},
    {u"IFERROR", 0x01E0, kFunctionHint193}, {u"IMABS", 0x018F, kFunctionHint194}, {u"IMAGINARY", 0x0199, kFunctionHint194},
    {u"IMARGUMENT", 0x0197, kFunctionHint194}, {u"IMCONJUGATE", 0x0198, kFunctionHint194}, {u"IMCOS", 0x0195, kFunctionHint194},
    {u"IMDIV", 0x018D, kFunctionHint195}, {u"IMEXP", 0x0196, kFunctionHint194}, {u"IMLN", 0x0191, kFunctionHint194},
    {u"IMLOG10", 0x0193, kFunctionHint194}, {u"IMLOG2", 0x0192, kFunctionHint194}, {u"IMPOWER", 0x018E, kFunctionHint196},
    {u"IMPRODUCT", 0x019D, kFunctionHint197}, {u"IMREAL", 0x019A, kFunctionHint194}, {u"IMSIN", 0x0194, kFunctionHint194},
    {u"IMSQRT", 0x0190, kFunctionHint194}, {u"IMSUB", 0x018C, kFunctionHint195}, {u"IMSUM", 0x019C, kFunctionHint197},
    {u"INDEX", 0x001D, kFunctionHint198}, {u"INDIRECT", 0x0094, kFunctionHint199}, {u"INFO", 0x00F4, kFunctionHint200},
    {u"INITIATE", 0x00AF, kFunctionHint201}, {u"INPUT", 0x0068, kFunctionHint202}, {u"INSERT", 0x8037, kFunctionHint111},
    {u"INSERT.OBJECT", 0x8103, nullptr}, {u"INSERT.OBJECT?", 0x9103, nullptr}, {u"INSERT.PICTURE", 0x8156, kFunctionHint203},
    {u"INSERT.PICTURE?", 0x9156, kFunctionHint203}, {u"INSERT.TITLE", 0x817C, kFunctionHint204}, {u"INSERT?", 0x9037, kFunctionHint111},
    {u"INT", 0x0019, kFunctionHint0}, {u"INTERCEPT", 0x0137, kFunctionHint205}, {u"INTRATE", 0x01B1, kFunctionHint206},
    {u"IPMT", 0x00A7, kFunctionHint207}, {u"IRR", 0x003E, kFunctionHint208}, {u"ISBLANK", 0x0081, kFunctionHint209},
    {u"ISERR", 0x007E, kFunctionHint209}, {u"ISERROR", 0x0003, kFunctionHint209}, {u"ISEVEN", 0x01A4, kFunctionHint0},
    {u"ISLOGICAL", 0x00C6, kFunctionHint209}, {u"ISNA", 0x0002, kFunctionHint209}, {u"ISNONTEXT", 0x00BE, kFunctionHint209},
    {u"ISNUMBER", 0x0080, kFunctionHint209}, {u"ISODD", 0x01A5, kFunctionHint0}, {u"ISPMT", 0x015E, kFunctionHint210},
    {u"ISREF", 0x0069, kFunctionHint209}, {u"ISTEXT", 0x007F, kFunctionHint209}, {u"ISTHAIDIGIT", 0x0177, kFunctionHint21},
    {u"JUSTIFY", 0x805C, kFunctionHint6}, {u"KURT", 0x0142, kFunctionHint25}, {u"LABEL.PROPERTIES", 0x81B4, kFunctionHint211},
    {u"LABEL.PROPERTIES?", 0x91B4, nullptr}, {u"LARGE", 0x0145, kFunctionHint212}, {u"LAST.ERROR", 0x00EE, kFunctionHint6},
    {u"LCM", 0x01DB, kFunctionHint25}, {u"LEFT", 0x0073, kFunctionHint213}, {u"LEFTB", 0x00D0, kFunctionHint214},
    {u"LEGEND", 0x804F, kFunctionHint108}, {u"LEN", 0x0020, kFunctionHint21}, {u"LENB", 0x00D3, kFunctionHint21},
    {u"LINE.PRINT", 0x80F0, nullptr}, {u"LINEST", 0x0031, kFunctionHint215}, {u"LINK.COMBO", 0x81B8, nullptr},
    {u"LINK.FORMAT", 0x81A8, nullptr}, {u"LINKS", 0x0067, kFunctionHint216}, {u"LIST.NAMES", 0x808F, kFunctionHint6},
    {u"LISTBOX.PROPERTIES", 0x81B5, kFunctionHint217}, {u"LISTBOX.PROPERTIES?", 0x91B5, nullptr}, {u"LN", 0x0016, kFunctionHint0},
    {u"LOG", 0x006D, kFunctionHint218}, {u"LOG10", 0x0017, kFunctionHint0}, {u"LOGEST", 0x0033, kFunctionHint215},
    {u"LOGINV", 0x0123, kFunctionHint219}, {u"LOGNORMDIST", 0x0122, kFunctionHint220}, {u"LOOKUP", 0x001C, kFunctionHint221},
    {u"LOWER", 0x0070, kFunctionHint21}, {u"MACRO.OPTIONS", 0x817E, nullptr}, {u"MAIL.ADD.MAILER", 0x8175, nullptr},
    {u"MAIL.DELETE.MAILER", 0x8176, nullptr}, {u"MAIL.EDIT.MAILER", 0x81D6, nullptr}, {u"MAIL.EDIT.MAILER?", 0x91D6, nullptr},
    {u"MAIL.FORWARD", 0x8179, nullptr}, {u"MAIL.LOGOFF", 0x81D3, nullptr}, {u"MAIL.LOGON", 0x8153, nullptr},
    {u"MAIL.LOGON?", 0x9153, nullptr}, {u"MAIL.NEXT.LETTER", 0x817A, nullptr}, {u"MAIL.REPLY", 0x8177, nullptr},
    {u"MAIL.REPLY.ALL", 0x8178, nullptr}, {u"MAIL.SEND.MAILER", 0x81E2, nullptr}, {u"MAIN.CHART", 0x8055, nullptr},
    {u"MAIN.CHART.TYPE", 0x80B9, nullptr}, {u"MAIN.CHART?", 0x9055, nullptr}, {u"MATCH", 0x0040, kFunctionHint222},
    {u"MAX", 0x0007, kFunctionHint25}, {u"MAXA", 0x016A, kFunctionHint26}, {u"MDETERM", 0x00A3, kFunctionHint54},
    {u"MDURATION", 0x01CB, kFunctionHint107}, {u"MEDIAN", 0x00E3, kFunctionHint25}, {u"MENU.EDITOR", 0x8142, nullptr},
    {u"MERGE.STYLES", 0x80FA, nullptr}, {u"MESSAGE", 0x807A, kFunctionHint223}, {u"MID", 0x001F, kFunctionHint224},
    {u"MIDB", 0x00D2, kFunctionHint225}, {u"MIN", 0x0006, kFunctionHint25}, {u"MINA", 0x016B, kFunctionHint26},
    {u"MINUTE", 0x0048, kFunctionHint84}, {u"MINVERSE", 0x00A4, kFunctionHint54}, {u"MIRR", 0x003D, kFunctionHint226},
    {u"MMULT", 0x00A5, kFunctionHint62}, {u"MOD", 0x0027, kFunctionHint227}, {u"MODE", 0x014A, kFunctionHint25},
    {u"MONTH", 0x0044, kFunctionHint84}, {u"MOVE", 0x8106, nullptr}, {u"MOVE.TOOL", 0x8122, nullptr},
    {u"MOVE?", 0x9106, nullptr}, {u"MOVIE.COMMAND", 0x014E, kFunctionHint228}, {u"MROUND", 0x01A6, kFunctionHint229},
    {u"MULTINOMIAL", 0x01DA, kFunctionHint25}, {u"N", 0x0083, kFunctionHint209}, {u"NA", 0x000A, kFunctionHint6},
    {u"NAMES", 0x007A, kFunctionHint230}, {u"NEGBINOMDIST", 0x0124, kFunctionHint231}, {u"NETWORKDAYS", 0x01D8, kFunctionHint232},
    {u"NEW", 0x8077, kFunctionHint233}, {u"NEW.WINDOW", 0x800B, nullptr}, {u"NEW?", 0x9077, nullptr},
    {u"NEXT", 0x00AE, kFunctionHint6}, {u"NOMINAL", 0x01BD, kFunctionHint234}, {u"NORMDIST", 0x0125, kFunctionHint235},
    {u"NORMINV", 0x0127, kFunctionHint219}, {u"NORMSDIST", 0x0126, kFunctionHint236}, {u"NORMSINV", 0x0128, kFunctionHint237},
    {u"NOT", 0x0026, kFunctionHint238}, {u"NOTE", 0x00C0, kFunctionHint239}, {u"NOTE?", 0x909A, nullptr},
    {u"NOW", 0x004A, kFunctionHint6}, {u"NPER", 0x003A, kFunctionHint240}, {u"NPV", 0x000B, kFunctionHint241},
    {u"NUMBERSTRING", 0x0161, kFunctionHint242}, {u"OBJECT.PROPERTIES", 0x80CF, kFunctionHint243}, {u"OBJECT.PROPERTIES?", 0x90CF, nullptr},
    {u"OBJECT.PROTECTION", 0x80D6, nullptr}, {u"OBJECT.PROTECTION?", 0x90D6, nullptr}, {u"OCT2BIN", 0x0186, kFunctionHint34},
    {u"OCT2DEC", 0x0188, kFunctionHint0}, {u"OCT2HEX", 0x0187, kFunctionHint34}, {u"ODD", 0x012A, kFunctionHint0},
    {u"ODDFPRICE", 0x01CE, kFunctionHint244}, {u"ODDFYIELD", 0x01CF, kFunctionHint245}, {u"ODDLPRICE", 0x01CC, kFunctionHint246},
    {u"ODDLYIELD", 0x01CD, kFunctionHint247}, {u"OFFSET", 0x004E, kFunctionHint248}, {u"ON.DATA", 0x808B, nullptr},
    {u"ON.DOUBLECLICK", 0x8117, kFunctionHint249}, {u"ON.ENTRY", 0x8118, kFunctionHint249}, {u"ON.KEY", 0x80A8, nullptr},
    {u"ON.RECALC", 0x80E3, nullptr}, {u"ON.SHEET", 0x81D7, kFunctionHint250}, {u"ON.TIME", 0x8094, nullptr},
    {u"ON.WINDOW", 0x808A, nullptr}, {u"OPEN", 0x8001, kFunctionHint251}, {u"OPEN.DIALOG", 0x0163, kFunctionHint252},
    {u"OPEN.LINKS", 0x8002, nullptr}, {u"OPEN.LINKS?", 0x9002, nullptr}, {u"OPEN.MAIL", 0x80BC, nullptr},
    {u"OPEN.MAIL?", 0x90BC, nullptr}, {u"OPEN.TEXT", 0x81B9, nullptr}, {u"OPEN?", 0x9001, nullptr},
    {u"OPTIONS.CALCULATION", 0x813E, kFunctionHint253}, {u"OPTIONS.CALCULATION?", 0x913E, nullptr}, {u"OPTIONS.CHART", 0x8145, nullptr},
    {u"OPTIONS.CHART?", 0x9145, nullptr}, {u"OPTIONS.EDIT", 0x813F, kFunctionHint254}, {u"OPTIONS.EDIT?", 0x913F, nullptr},
    {u"OPTIONS.GENERAL", 0x8164, kFunctionHint255}, {u"OPTIONS.GENERAL?", 0x9164, nullptr}, {u"OPTIONS.LISTS.ADD", 0x81CA, nullptr},
    {u"OPTIONS.LISTS.ADD?", 0x91CA, nullptr}, {u"OPTIONS.LISTS.DELETE", 0x81CB, nullptr}, {u"OPTIONS.LISTS.GET", 0x015D, kFunctionHint256},
    {u"OPTIONS.TRANSITION", 0x8163, nullptr}, {u"OPTIONS.TRANSITION?", 0x9163, nullptr}, {u"OPTIONS.VIEW", 0x8140, kFunctionHint257},
    {u"OPTIONS.VIEW?", 0x9140, nullptr}, {u"OR", 0x0025, kFunctionHint16}, {u"OUTLINE", 0x808E, nullptr},
    {u"OUTLINE?", 0x908E, nullptr}, {u"OVERLAY", 0x8056, nullptr}, {u"PAGE.SETUP", 0x8007, kFunctionHint258},
    {u"PAGE.SETUP?", 0x9007, kFunctionHint258}, {u"PARSE", 0x805B, nullptr}, {u"PARSE?", 0x905B, nullptr},
    {u"PASTE", 0x8033, kFunctionHint259}, {u"PASTE.LINK", 0x807C, nullptr}, {u"PASTE.PICTURE", 0x80FC, nullptr},
    {u"PASTE.PICTURE.LINK", 0x80FD, nullptr}, {u"PASTE.SPECIAL", 0x8035, kFunctionHint260}, {u"PASTE.SPECIAL?", 0x9035, nullptr},
    {u"PASTE.TOOL", 0x812A, nullptr}, {u"PATTERNS", 0x8054, kFunctionHint261}, {u"PATTERNS?", 0x9054, nullptr},
    {u"PAUSE", 0x00F8, kFunctionHint262}, {u"PEARSON", 0x0138, kFunctionHint62}, {u"PERCENTILE", 0x0148, kFunctionHint212},
    {u"PERCENTRANK", 0x0149, kFunctionHint263}, {u"PERMUT", 0x012B, kFunctionHint55}, {u"PHONETIC", 0x0168, kFunctionHint19},
    {u"PI", 0x0013, kFunctionHint6}, {u"PIVOT.ADD.DATA", 0x0152, kFunctionHint264}, {u"PIVOT.ADD.FIELDS", 0x813C, nullptr},
    {u"PIVOT.FIELD", 0x813A, nullptr}, {u"PIVOT.FIELD.GROUP", 0x81B1, nullptr}, {u"PIVOT.FIELD.GROUP?", 0x91B1, nullptr},
    {u"PIVOT.FIELD.PROPERTIES", 0x8139, nullptr}, {u"PIVOT.FIELD.PROPERTIES?", 0x9139, nullptr}, {u"PIVOT.FIELD.UNGROUP", 0x81B2, nullptr},
    {u"PIVOT.ITEM", 0x813B, nullptr}, {u"PIVOT.ITEM.PROPERTIES", 0x8160, nullptr}, {u"PIVOT.REFRESH", 0x81B7, nullptr},
    {u"PIVOT.SHOW.PAGES", 0x81A5, nullptr}, {u"PIVOT.TABLE.WIZARD", 0x8138, nullptr}, {u"PIVOT.TABLE.WIZARD?", 0x9138, nullptr},
    {u"PLACEMENT", 0x812C, nullptr}, {u"PLACEMENT?", 0x912C, nullptr}, {u"PMT", 0x003B, kFunctionHint265},
    {u"POISSON", 0x012C, kFunctionHint266}, {u"POKE", 0x00B1, kFunctionHint267}, {u"POWER", 0x0151, kFunctionHint268},
    {u"PPMT", 0x00A8, kFunctionHint207}, {u"PRECISION", 0x801D, nullptr}, {u"PREFERRED", 0x804A, nullptr},
    {u"PRESS.TOOL", 0x010A, kFunctionHint269}, {u"PRICE", 0x01B9, kFunctionHint270}, {u"PRICEDISC", 0x01B4, kFunctionHint271},
    {u"PRICEMAT", 0x01AF, kFunctionHint272}, {u"PRINT", 0x8008, nullptr}, {u"PRINT.PREVIEW", 0x80DE, nullptr},
    {u"PRINT?", 0x9008, nullptr}, {u"PRINTER.SETUP", 0x8009, nullptr}, {u"PRINTER.SETUP?", 0x9009, nullptr},
    {u"PROB", 0x013D, kFunctionHint273}, {u"PRODUCT", 0x00B7, kFunctionHint25}, {u"PROMOTE", 0x80CA, nullptr},
    {u"PROMOTE?", 0x90CA, nullptr}, {u"PROPER", 0x0072, kFunctionHint21}, {u"PROTECT.DOCUMENT", 0x801C, kFunctionHint274},
    {u"PROTECT.DOCUMENT?", 0x901C, nullptr}, {u"PUSHBUTTON.PROPERTIES", 0x81BD, nullptr}, {u"PUSHBUTTON.PROPERTIES?", 0x91BD, nullptr},
    {u"PV", 0x0038, kFunctionHint275}, {u"QUARTILE", 0x0147, kFunctionHint276}, {u"QUIT", 0x800A, kFunctionHint6},
    {u"QUOTIENT", 0x01A1, kFunctionHint277}, {u"RADIANS", 0x0156, kFunctionHint92}, {u"RAND", 0x003F, kFunctionHint6},
    {u"RANDBETWEEN", 0x01D0, kFunctionHint278}, {u"RANK", 0x00D8, kFunctionHint279}, {u"RATE", 0x003C, kFunctionHint280},
    {u"RECEIVED", 0x01B2, kFunctionHint281}, {u"REFTEXT", 0x0092, kFunctionHint282}, {u"REGISTER", 0x0095, kFunctionHint283},
    {u"REGISTER.ID", 0x010B, kFunctionHint284}, {u"RELREF", 0x0050, kFunctionHint285}, {u"REMOVE.LIST.ITEM", 0x81C5, nullptr},
    {u"REMOVE.PAGE.BREAK", 0x8019, nullptr}, {u"RENAME.COMMAND", 0x009C, kFunctionHint286}, {u"RENAME.OBJECT", 0x8190, kFunctionHint287},
    {u"REPLACE", 0x0077, kFunctionHint288}, {u"REPLACE.FONT", 0x8086, nullptr}, {u"REPLACEB", 0x00CF, kFunctionHint289},
    {u"REPT", 0x001E, kFunctionHint290}, {u"REQUEST", 0x00B0, kFunctionHint291}, {u"RESET.TOOL", 0x8128, nullptr},
    {u"RESET.TOOLBAR", 0x0100, kFunctionHint98}, {u"RESTART", 0x00B4, kFunctionHint292}, {u"RESULT", 0x0060, kFunctionHint50},
    {u"RESUME", 0x00FB, kFunctionHint50}, {u"RETURN", 0x0037, kFunctionHint293}, {u"RIGHT", 0x0074, kFunctionHint213},
    {u"RIGHTB", 0x00D1, kFunctionHint214}, {u"ROMAN", 0x0162, kFunctionHint294}, {u"ROUND", 0x001B, kFunctionHint295},
    {u"ROUNDBAHTDOWN", 0x0178, kFunctionHint0}, {u"ROUNDBAHTUP", 0x0179, kFunctionHint0}, {u"ROUNDDOWN", 0x00D5, kFunctionHint295},
    {u"ROUNDUP", 0x00D4, kFunctionHint295}, {u"ROUTE.DOCUMENT", 0x8152, nullptr}, {u"ROUTING.SLIP", 0x8150, nullptr},
    {u"ROUTING.SLIP?", 0x9150, nullptr}, {u"ROW", 0x0008, kFunctionHint52}, {u"ROW.HEIGHT", 0x807F, kFunctionHint296},
    {u"ROW.HEIGHT?", 0x907F, nullptr}, {u"ROWS", 0x004C, kFunctionHint54}, {u"RSQ", 0x0139, kFunctionHint205},
    {u"RTD", 0x017B, kFunctionHint297}, {u"RUN", 0x8011, nullptr}, {u"RUN?", 0x9011, nullptr},
    {u"SAVE", 0x8004, kFunctionHint6}, {u"SAVE.AS", 0x8005, kFunctionHint298}, {u"SAVE.AS?", 0x9005, kFunctionHint298},
    {u"SAVE.COPY.AS", 0x81C8, kFunctionHint299}, {u"SAVE.DIALOG", 0x0164, kFunctionHint300}, {u"SAVE.TOOLBAR", 0x0108, kFunctionHint301},
    {u"SAVE.WORKBOOK", 0x8091, nullptr}, {u"SAVE.WORKBOOK?", 0x9091, nullptr}, {u"SAVE.WORKSPACE", 0x811D, nullptr},
    {u"SAVE.WORKSPACE?", 0x911D, nullptr}, {u"SCALE", 0x8057, kFunctionHint302}, {u"SCALE?", 0x9057, nullptr},
    {u"SCENARIO.ADD", 0x8133, nullptr}, {u"SCENARIO.CELLS", 0x8131, nullptr}, {u"SCENARIO.CELLS?", 0x9131, nullptr},
    {u"SCENARIO.DELETE", 0x8132, nullptr}, {u"SCENARIO.EDIT", 0x8134, nullptr}, {u"SCENARIO.EDIT?", 0x9134, nullptr},
    {u"SCENARIO.GET", 0x015C, kFunctionHint303}, {u"SCENARIO.MERGE", 0x81D9, nullptr}, {u"SCENARIO.MERGE?", 0x91D9, nullptr},
    {u"SCENARIO.SHOW", 0x8135, nullptr}, {u"SCENARIO.SHOW.NEXT", 0x8136, nullptr}, {u"SCENARIO.SUMMARY", 0x8137, nullptr},
    {u"SCENARIO.SUMMARY?", 0x9137, nullptr}, {u"SCROLLBAR.PROPERTIES", 0x81A4, kFunctionHint304}, {u"SCROLLBAR.PROPERTIES?", 0x91A4, nullptr},
    {u"SEARCH", 0x0052, kFunctionHint133}, {u"SEARCHB", 0x00CE, kFunctionHint133}, {u"SECOND", 0x0049, kFunctionHint84},
    {u"SELECT", 0x806D, kFunctionHint305}, {u"SELECT.ALL", 0x818C, nullptr}, {u"SELECT.CHART", 0x8052, kFunctionHint6},
    {u"SELECT.END", 0x80BB, kFunctionHint306}, {u"SELECT.LAST.CELL", 0x8041, kFunctionHint6}, {u"SELECT.LIST.ITEM", 0x81C6, nullptr},
    {u"SELECT.PLOT.AREA", 0x8053, kFunctionHint6}, {u"SELECT.SPECIAL", 0x8084, nullptr}, {u"SELECT.SPECIAL?", 0x9084, nullptr},
    {u"SELECTION", 0x005F, kFunctionHint6}, {u"SEND.KEYS", 0x8083, kFunctionHint307}, {u"SEND.MAIL", 0x80BD, nullptr},
    {u"SEND.MAIL?", 0x90BD, nullptr}, {u"SEND.TO.BACK", 0x80AF, kFunctionHint6}, {u"SERIES.AXES", 0x81CC, nullptr},
    {u"SERIES.ORDER", 0x81D2, nullptr}, {u"SERIES.X", 0x81CD, nullptr}, {u"SERIES.Y", 0x81CE, nullptr},
    {u"SERIESSUM", 0x019E, kFunctionHint308}, {u"SET.CONTROL.VALUE", 0x81C7, kFunctionHint293}, {u"SET.CRITERIA", 0x8026, kFunctionHint6},
    {u"SET.DATABASE", 0x8025, kFunctionHint6}, {u"SET.DIALOG.DEFAULT", 0x81BE, nullptr}, {u"SET.DIALOG.FOCUS", 0x81BB, nullptr},
    {u"SET.EXTRACT", 0x80D8, kFunctionHint6}, {u"SET.LIST.ITEM", 0x81C4, nullptr}, {u"SET.NAME", 0x0058, kFunctionHint309},
    {u"SET.PAGE.BREAK", 0x8018, nullptr}, {u"SET.PREFERRED", 0x804D, nullptr}, {u"SET.PRINT.AREA", 0x8016, kFunctionHint63},
    {u"SET.PRINT.TITLES", 0x8017, kFunctionHint310}, {u"SET.PRINT.TITLES?", 0x9017, kFunctionHint310}, {u"SET.UPDATE.STATUS", 0x809F, nullptr},
    {u"SET.VALUE", 0x006C, kFunctionHint311}, {u"SHORT.MENUS", 0x809B, nullptr}, {u"SHOW.ACTIVE.CELL", 0x8042, kFunctionHint6},
    {u"SHOW.BAR", 0x009D, kFunctionHint8}, {u"SHOW.CLIPBOARD", 0x8079, nullptr}, {u"SHOW.DETAIL", 0x80CC, nullptr},
    {u"SHOW.DIALOG", 0x818B, nullptr}, {u"SHOW.INFO", 0x8088, nullptr}, {u"SHOW.LEVELS", 0x80E0, nullptr},
    {u"SHOW.TOOLBAR", 0x80DC, nullptr}, {u"SIGN", 0x001A, kFunctionHint0}, {u"SIN", 0x000F, kFunctionHint0},
    {u"SINH", 0x00E5, kFunctionHint0}, {u"SIZE", 0x8105, nullptr}, {u"SIZE?", 0x9105, nullptr},
    {u"SKEW", 0x0143, kFunctionHint25}, {u"SLN", 0x008E, kFunctionHint312}, {u"SLOPE", 0x013B, kFunctionHint205},
    {u"SMALL", 0x0146, kFunctionHint212}, {u"SORT", 0x8027, kFunctionHint313}, {u"SORT?", 0x9027, nullptr},
    {u"SOUND.NOTE", 0x8109, nullptr}, {u"SOUND.PLAY", 0x810A, nullptr}, {u"SPELLING", 0x80FE, nullptr},
    {u"SPELLING.CHECK", 0x0104, kFunctionHint314}, {u"SPLIT", 0x8089, nullptr}, {u"SQRT", 0x0014, kFunctionHint0},
    {u"SQRTPI", 0x01A0, kFunctionHint0}, {u"STANDARD.FONT", 0x80BE, kFunctionHint315}, {u"STANDARD.WIDTH", 0x81D8, kFunctionHint316},
    {u"STANDARDIZE", 0x0129, kFunctionHint220}, {u"STDEV", 0x000C, kFunctionHint25}, {u"STDEVA", 0x016E, kFunctionHint26},
    {u"STDEVP", 0x00C1, kFunctionHint25}, {u"STDEVPA", 0x016C, kFunctionHint26}, {u"STEP", 0x0055, kFunctionHint6},
    {u"STEYX", 0x013A, kFunctionHint205}, {u"STYLE", 0x802C, nullptr}, {u"STYLE?", 0x902C, nullptr},
    {u"SUBSCRIBE.TO", 0x80DA, nullptr}, {u"SUBSTITUTE", 0x0078, kFunctionHint317}, {u"SUBTOTAL", 0x0158, kFunctionHint318},
    {u"SUBTOTAL.CREATE", 0x818E, nullptr}, {u"SUBTOTAL.CREATE?", 0x918E, nullptr}, {u"SUBTOTAL.REMOVE", 0x818F, nullptr},
    {u"SUM", 0x0004, kFunctionHint25}, {u"SUMIF", 0x0159, kFunctionHint319}, {u"SUMIFS", 0x01E2, kFunctionHint320},
    {u"SUMMARY.INFO", 0x81DA, kFunctionHint321}, {u"SUMMARY.INFO?", 0x91DA, kFunctionHint321}, {u"SUMPRODUCT", 0x00E4, kFunctionHint322},
    {u"SUMSQ", 0x0141, kFunctionHint25}, {u"SUMX2MY2", 0x0130, kFunctionHint323}, {u"SUMX2PY2", 0x0131, kFunctionHint323},
    {u"SUMXMY2", 0x012F, kFunctionHint323}, {u"SYD", 0x008F, kFunctionHint324}, {u"T", 0x0082, kFunctionHint209},
    {u"TAB.ORDER?", 0x918A, nullptr}, {u"TABLE", 0x8029, nullptr}, {u"TABLE?", 0x9029, nullptr},
    {u"TAN", 0x0011, kFunctionHint0}, {u"TANH", 0x00E7, kFunctionHint0}, {u"TBILLEQ", 0x01B6, kFunctionHint325},
    {u"TBILLPRICE", 0x01B7, kFunctionHint325}, {u"TBILLYIELD", 0x01B8, kFunctionHint326}, {u"TDIST", 0x012D, kFunctionHint327},
    {u"TERMINATE", 0x00B3, kFunctionHint328}, {u"TEXT", 0x0030, kFunctionHint329}, {u"TEXT.BOX", 0x00F3, kFunctionHint330},
    {u"TEXT.TO.COLUMNS", 0x81A6, kFunctionHint331}, {u"TEXTREF", 0x0093, kFunctionHint332}, {u"THAIDAYOFWEEK", 0x0171, kFunctionHint84},
    {u"THAIDIGIT", 0x0172, kFunctionHint21}, {u"THAIMONTHOFYEAR", 0x0173, kFunctionHint84}, {u"THAINUMSOUND", 0x0174, kFunctionHint0},
    {u"THAINUMSTRING", 0x0175, kFunctionHint0}, {u"THAISTRINGLENGTH", 0x0176, kFunctionHint21}, {u"THAIYEAR", 0x017A, kFunctionHint84},
    {u"TIME", 0x0042, kFunctionHint333}, {u"TIMEVALUE", 0x008D, kFunctionHint334}, {u"TINV", 0x014C, kFunctionHint47},
    {u"TODAY", 0x00DD, kFunctionHint6}, {u"TRACER.CLEAR", 0x81AF, nullptr}, {u"TRACER.DISPLAY", 0x81A9, nullptr},
    {u"TRACER.ERROR", 0x81B0, nullptr}, {u"TRACER.NAVIGATE", 0x81AE, nullptr}, {u"TRANSPOSE", 0x0053, kFunctionHint54},
    {u"TREND", 0x0032, kFunctionHint182}, {u"TRIM", 0x0076, kFunctionHint21}, {u"TRIMMEAN", 0x014B, kFunctionHint335},
    {u"TRUE", 0x0022, kFunctionHint6}, {u"TRUNC", 0x00C5, kFunctionHint295}, {u"TTEST", 0x013C, kFunctionHint336},
    {u"TYPE", 0x0056, kFunctionHint209}, {u"UNDO", 0x8030, kFunctionHint6}, {u"UNGROUP", 0x80CE, nullptr},
    {u"UNHIDE", 0x805E, kFunctionHint337}, {u"UNLOCKED.NEXT", 0x806A, kFunctionHint6}, {u"UNLOCKED.PREV", 0x806B, kFunctionHint6},
    {u"UNREGISTER", 0x00C9, kFunctionHint338}, {u"UPDATE.LINK", 0x80C9, nullptr}, {u"UPPER", 0x0071, kFunctionHint21},
    {u"USDOLLAR", 0x00CC, kFunctionHint104}, {u"VALUE", 0x0021, kFunctionHint21}, {u"VAR", 0x002E, kFunctionHint25},
    {u"VARA", 0x016F, kFunctionHint26}, {u"VARP", 0x00C2, kFunctionHint25}, {u"VARPA", 0x016D, kFunctionHint26},
    {u"VBA.INSERT.FILE", 0x8148, nullptr}, {u"VBA.MAKE.ADDIN", 0x81DE, nullptr}, {u"VDB", 0x00DE, kFunctionHint339},
    {u"VIEW.3D", 0x80C5, nullptr}, {u"VIEW.3D?", 0x90C5, nullptr}, {u"VIEW.DEFINE", 0x81EE, nullptr},
    {u"VIEW.DELETE", 0x81EF, nullptr}, {u"VIEW.GET", 0x0165, kFunctionHint340}, {u"VIEW.SHOW", 0x81ED, nullptr},
    {u"VIEW.SHOW?", 0x91ED, nullptr}, {u"VLINE", 0x8070, kFunctionHint341}, {u"VLOOKUP", 0x0066, kFunctionHint342},
    {u"VOLATILE", 0x00ED, kFunctionHint108}, {u"VPAGE", 0x8072, kFunctionHint188}, {u"VSCROLL", 0x8074, kFunctionHint343},
    {u"WAIT", 0x8095, kFunctionHint344}, {u"WEEKDAY", 0x0046, kFunctionHint345}, {u"WEEKNUM", 0x01D1, kFunctionHint345},
    {u"WEIBULL", 0x012E, kFunctionHint159}, {u"WHILE", 0x00AC, kFunctionHint114}, {u"WINDOW.MAXIMIZE", 0x80A4, nullptr},
    {u"WINDOW.MINIMIZE", 0x8104, nullptr}, {u"WINDOW.MOVE", 0x800E, nullptr}, {u"WINDOW.MOVE?", 0x900E, nullptr},
    {u"WINDOW.RESTORE", 0x80A3, nullptr}, {u"WINDOW.SIZE", 0x800D, nullptr}, {u"WINDOW.SIZE?", 0x900D, nullptr},
    {u"WINDOW.TITLE", 0x0107, kFunctionHint18}, {u"WINDOWS", 0x005B, kFunctionHint103}, {u"WORKBOOK.ACTIVATE", 0x8124, kFunctionHint346},
    {u"WORKBOOK.ADD", 0x8119, nullptr}, {u"WORKBOOK.ADD?", 0x9119, nullptr}, {u"WORKBOOK.COPY", 0x811B, nullptr},
    {u"WORKBOOK.COPY?", 0x911B, nullptr}, {u"WORKBOOK.DELETE", 0x8181, kFunctionHint347}, {u"WORKBOOK.HIDE", 0x817F, kFunctionHint348},
    {u"WORKBOOK.INSERT", 0x8162, kFunctionHint50}, {u"WORKBOOK.INSERT?", 0x9162, nullptr}, {u"WORKBOOK.MOVE", 0x811A, nullptr},
    {u"WORKBOOK.MOVE?", 0x911A, nullptr}, {u"WORKBOOK.NAME", 0x8182, kFunctionHint349}, {u"WORKBOOK.NAME?", 0x9182, kFunctionHint350},
    {u"WORKBOOK.NEW", 0x812E, nullptr}, {u"WORKBOOK.NEW?", 0x912E, nullptr}, {u"WORKBOOK.NEXT", 0x819D, kFunctionHint6},
    {u"WORKBOOK.OPTIONS", 0x811C, nullptr}, {u"WORKBOOK.PREV", 0x819E, kFunctionHint6}, {u"WORKBOOK.PROTECT", 0x81A1, nullptr},
    {u"WORKBOOK.PROTECT?", 0x91A1, nullptr}, {u"WORKBOOK.SCROLL", 0x819C, nullptr}, {u"WORKBOOK.SELECT", 0x8123, nullptr},
    {u"WORKBOOK.TAB.SPLIT", 0x819F, nullptr}, {u"WORKBOOK.UNHIDE", 0x8180, kFunctionHint351}, {u"WORKBOOK.UNHIDE?", 0x9180, nullptr},
    {u"WORKDAY", 0x01D7, kFunctionHint352}, {u"WORKGROUP", 0x80C7, nullptr}, {u"WORKGROUP?", 0x90C7, nullptr},
    {u"WORKSPACE", 0x805F, nullptr}, {u"XIRR", 0x01AD, kFunctionHint353}, {u"XNPV", 0x01AE, kFunctionHint354},
    {u"YEAR", 0x0045, kFunctionHint84}, {u"YEARFRAC", 0x01C3, kFunctionHint355}, {u"YIELD", 0x01BA, kFunctionHint356},
    {u"YIELDDISC", 0x01B5, kFunctionHint102}, {u"YIELDMAT", 0x01B0, kFunctionHint357}, {u"ZOOM", 0x8100, kFunctionHint358},
    {u"ZTEST", 0x0144, kFunctionHint359},
};

// In this English block the ids happen to rise with the names, so row r holds id r + 1, from
// ACCRINT at 1 to ZTESTM at 112. That must not be relied on, because MakeLanguageBlock sorts a
// translated block by its own names. Many names also occur in the built-in block under another
// number, such as PRICE, 0x0056 here and 0x01B9 there. The blocks are searched separately, so an
// id means nothing without its space.
const FunctionNameEntry EnglishAddinFunctionNames[kAddinFunctionCount] = {
    {u"ACCRINT", 0x0001, kFunctionHint360}, {u"ACCRINTM", 0x0002, kFunctionHint3}, {u"AMORDEGRC", 0x0003, kFunctionHint15},
    {u"AMORLINC", 0x0004, kFunctionHint15}, {u"ANOVA1", 0x0005, kFunctionHint361}, {u"ANOVA2", 0x0006, kFunctionHint362},
    {u"ANOVA3", 0x0007, kFunctionHint363}, {u"BESSELI", 0x0008, kFunctionHint31}, {u"BESSELJ", 0x0009, kFunctionHint31},
    {u"BESSELK", 0x000A, kFunctionHint31}, {u"BESSELY", 0x000B, kFunctionHint31}, {u"BIN2DEC", 0x000C, kFunctionHint0},
    {u"BIN2HEX", 0x000D, kFunctionHint34}, {u"BIN2OCT", 0x000E, kFunctionHint34}, {u"COMPLEX", 0x000F, kFunctionHint56},
    {u"CONVERT", 0x0010, kFunctionHint59}, {u"COUPDAYBS", 0x0011, kFunctionHint66}, {u"COUPDAYS", 0x0012, kFunctionHint66},
    {u"COUPDAYSNC", 0x0013, kFunctionHint66}, {u"COUPNCD", 0x0014, kFunctionHint66}, {u"COUPNUM", 0x0015, kFunctionHint66},
    {u"COUPPCD", 0x0016, kFunctionHint66}, {u"CUMIPMT", 0x0017, kFunctionHint77}, {u"CUMPRINC", 0x0018, kFunctionHint77},
    {u"DEC2BIN", 0x0019, kFunctionHint34}, {u"DEC2HEX", 0x001A, kFunctionHint34}, {u"DEC2OCT", 0x001B, kFunctionHint34},
    {u"DELTA", 0x001C, kFunctionHint99}, {u"DESCR", 0x001D, kFunctionHint364}, {u"DISC", 0x001E, kFunctionHint102},
    {u"DOLLARDE", 0x001F, kFunctionHint105}, {u"DOLLARFR", 0x0020, kFunctionHint106}, {u"DURATION", 0x0021, kFunctionHint107},
    {u"EDATE", 0x0022, kFunctionHint109}, {u"EFFECT", 0x0023, kFunctionHint113}, {u"EOMONTH", 0x0024, kFunctionHint109},
    {u"ERF", 0x0025, kFunctionHint118}, {u"ERFC", 0x0026, kFunctionHint119}, {u"EXPON", 0x0027, kFunctionHint365},
    {u"FACTDOUBLE", 0x0028, kFunctionHint0}, {u"FOURIER", 0x0029, kFunctionHint366}, {u"FTESTV", 0x002A, kFunctionHint367},
    {u"FVSCHEDULE", 0x002B, kFunctionHint156}, {u"GCD", 0x002C, kFunctionHint25}, {u"GESTEP", 0x002D, kFunctionHint161},
    {u"HEX2BIN", 0x002E, kFunctionHint34}, {u"HEX2DEC", 0x002F, kFunctionHint0}, {u"HEX2OCT", 0x0030, kFunctionHint34},
    {u"HISTOGRAM", 0x0031, kFunctionHint368}, {u"IMABS", 0x0032, kFunctionHint194}, {u"IMAGINARY", 0x0033, kFunctionHint194},
    {u"IMARGUMENT", 0x0034, kFunctionHint194}, {u"IMCONJUGATE", 0x0035, kFunctionHint194}, {u"IMCOS", 0x0036, kFunctionHint194},
    {u"IMDIV", 0x0037, kFunctionHint195}, {u"IMEXP", 0x0038, kFunctionHint194}, {u"IMLN", 0x0039, kFunctionHint194},
    {u"IMLOG10", 0x003A, kFunctionHint194}, {u"IMLOG2", 0x003B, kFunctionHint194}, {u"IMPOWER", 0x003C, kFunctionHint196},
    {u"IMPRODUCT", 0x003D, kFunctionHint197}, {u"IMREAL", 0x003E, kFunctionHint194}, {u"IMSIN", 0x003F, kFunctionHint194},
    {u"IMSQRT", 0x0040, kFunctionHint194}, {u"IMSUB", 0x0041, kFunctionHint195}, {u"IMSUM", 0x0042, kFunctionHint197},
    {u"INTRATE", 0x0043, kFunctionHint206}, {u"ISEVEN", 0x0044, kFunctionHint0}, {u"ISODD", 0x0045, kFunctionHint0},
    {u"LCM", 0x0046, kFunctionHint25}, {u"MCORREL", 0x0047, kFunctionHint369}, {u"MCOVAR", 0x0048, kFunctionHint369},
    {u"MDURATION", 0x0049, kFunctionHint107}, {u"MOVEAVG", 0x004A, kFunctionHint370}, {u"MROUND", 0x004B, kFunctionHint229},
    {u"MULTINOMIAL", 0x004C, kFunctionHint25}, {u"NETWORKDAYS", 0x004D, kFunctionHint232}, {u"NOMINAL", 0x004E, kFunctionHint234},
    {u"OCT2BIN", 0x004F, kFunctionHint34}, {u"OCT2DEC", 0x0050, kFunctionHint0}, {u"OCT2HEX", 0x0051, kFunctionHint34},
    {u"ODDFPRICE", 0x0052, kFunctionHint244}, {u"ODDFYIELD", 0x0053, kFunctionHint245}, {u"ODDLPRICE", 0x0054, kFunctionHint246},
    {u"ODDLYIELD", 0x0055, kFunctionHint247}, {u"PRICE", 0x0056, kFunctionHint270}, {u"PRICEDISC", 0x0057, kFunctionHint271},
    {u"PRICEMAT", 0x0058, kFunctionHint272}, {u"PTTESTM", 0x0059, kFunctionHint371}, {u"PTTESTV", 0x005A, kFunctionHint371},
    {u"QUOTIENT", 0x005B, kFunctionHint277}, {u"RANDBETWEEN", 0x005C, kFunctionHint278}, {u"RANDOM", 0x005D, kFunctionHint372},
    {u"RANKPERC", 0x005E, kFunctionHint369}, {u"RECEIVED", 0x005F, kFunctionHint281}, {u"REGRESS", 0x0060, kFunctionHint373},
    {u"SAMPLE", 0x0061, kFunctionHint374}, {u"SERIESSUM", 0x0062, kFunctionHint308}, {u"SQRTPI", 0x0063, kFunctionHint0},
    {u"TBILLEQ", 0x0064, kFunctionHint325}, {u"TBILLPRICE", 0x0065, kFunctionHint325}, {u"TBILLYIELD", 0x0066, kFunctionHint326},
    {u"TTESTM", 0x0067, kFunctionHint371}, {u"WEEKNUM", 0x0068, kFunctionHint345}, {u"WORKDAY", 0x0069, kFunctionHint352},
    {u"XIRR", 0x006A, kFunctionHint353}, {u"XNPV", 0x006B, kFunctionHint354}, {u"YEARFRAC", 0x006C, kFunctionHint355},
    {u"YIELD", 0x006D, kFunctionHint356}, {u"YIELDDISC", 0x006E, kFunctionHint102}, {u"YIELDMAT", 0x006F, kFunctionHint357},
    {u"ZTESTM", 0x0070, kFunctionHint375},
};

// The names stand here without a file prefix; LookupNewerFunctionName takes it off before
// searching. "_xlfn._xlws.SORT" loses six characters, then six more, and SORT is found as 0x0266.
// Adding the prefix to a row would make the plain name unknown. SORT and FILTER are also macro
// commands in the built-in block. The dot sorts first here as well, so T.DIST and T.TEST precede
// TAKE, and T.DIST.2T precedes T.DIST.RT.
const FunctionNameEntry EnglishNewerFunctionNames[kNewerFunctionCount] = {
    {u"ACOT", 0x0224, kFunctionHint0}, {u"ACOTH", 0x0225, kFunctionHint0}, {u"AGGREGATE", 0x01E5, kFunctionHint376},
    {u"ARABIC", 0x0247, kFunctionHint21}, {u"ARRAYTOTEXT", 0x027A, kFunctionHint377}, {u"BASE", 0x023B, kFunctionHint378},
    {u"BETA.DIST", 0x020D, kFunctionHint379}, {u"BETA.INV", 0x020E, kFunctionHint33}, {u"BINOM.DIST", 0x01E6, kFunctionHint35},
    {u"BINOM.DIST.RANGE", 0x023E, kFunctionHint380}, {u"BINOM.INV", 0x01E7, kFunctionHint69}, {u"BITAND", 0x0232, kFunctionHint381},
    {u"BITLSHIFT", 0x0235, kFunctionHint382}, {u"BITOR", 0x0233, kFunctionHint381}, {u"BITRSHIFT", 0x0236, kFunctionHint382},
    {u"BITXOR", 0x0234, kFunctionHint381}, {u"CEILING.MATH", 0x024F, kFunctionHint383}, {u"CEILING.PRECISE", 0x0222, kFunctionHint384},
    {u"CHISQ.DIST", 0x020F, kFunctionHint385}, {u"CHISQ.DIST.RT", 0x0210, kFunctionHint46}, {u"CHISQ.INV", 0x0211, kFunctionHint47},
    {u"CHISQ.INV.RT", 0x0212, kFunctionHint47}, {u"CHISQ.TEST", 0x01EA, kFunctionHint48}, {u"CHOOSECOLS", 0x026B, kFunctionHint386},
    {u"CHOOSEROWS", 0x026C, kFunctionHint387}, {u"COMBINA", 0x0238, kFunctionHint55}, {u"CONCAT", 0x0257, kFunctionHint57},
    {u"CONFIDENCE.NORM", 0x01E8, kFunctionHint58}, {u"CONFIDENCE.T", 0x01E9, kFunctionHint58}, {u"COT", 0x0226, kFunctionHint0},
    {u"COTH", 0x0227, kFunctionHint0}, {u"COVARIANCE.P", 0x01EC, kFunctionHint62}, {u"COVARIANCE.S", 0x01ED, kFunctionHint62},
    {u"CSC", 0x0228, kFunctionHint0}, {u"CSCH", 0x0229, kFunctionHint0}, {u"DAYS", 0x023D, kFunctionHint388},
    {u"DECIMAL", 0x023C, kFunctionHint389}, {u"DETECTLANGUAGE", 0x027F, kFunctionHint21}, {u"DROP", 0x026D, kFunctionHint390},
    {u"ECMA.CEILING", 0x020A, kFunctionHint41}, {u"ENCODEURL", 0x0255, kFunctionHint21}, {u"ERF.PRECISE", 0x021F, kFunctionHint119},
    {u"ERFC.PRECISE", 0x0220, kFunctionHint119}, {u"EXPAND", 0x026E, kFunctionHint391}, {u"EXPON.DIST", 0x01EE, kFunctionHint125},
    {u"F.DIST", 0x0213, kFunctionHint392}, {u"F.DIST.RT", 0x0214, kFunctionHint128}, {u"F.INV", 0x0215, kFunctionHint134},
    {u"F.INV.RT", 0x0216, kFunctionHint134}, {u"F.TEST", 0x01EB, kFunctionHint62}, {u"FIELDVALUE", 0x0261, kFunctionHint393},
    {u"FILTER", 0x0262, kFunctionHint394}, {u"FILTERXML", 0x0253, kFunctionHint395}, {u"FLOOR.MATH", 0x0250, kFunctionHint383},
    {u"FLOOR.PRECISE", 0x0223, kFunctionHint384}, {u"FORECAST.ETS", 0x025D, kFunctionHint396}, {u"FORECAST.ETS.CONFINT", 0x025E, kFunctionHint397},
    {u"FORECAST.ETS.SEASONALITY", 0x025F, kFunctionHint398}, {u"FORECAST.ETS.STAT", 0x0260, kFunctionHint399}, {u"FORECAST.LINEAR", 0x025C, kFunctionHint140},
    {u"FORMULATEXT", 0x024C, kFunctionHint19}, {u"GAMMA", 0x023F, kFunctionHint119}, {u"GAMMA.DIST", 0x01EF, kFunctionHint159},
    {u"GAMMA.INV", 0x01F0, kFunctionHint160}, {u"GAMMALN.PRECISE", 0x0221, kFunctionHint119}, {u"GAUSS", 0x0241, kFunctionHint119},
    {u"HSTACK", 0x026F, kFunctionHint322}, {u"HYPGEOM.DIST", 0x0217, kFunctionHint400}, {u"IFNA", 0x024E, kFunctionHint401},
    {u"IFS", 0x0258, kFunctionHint402}, {u"IMCOSH", 0x0252, kFunctionHint194}, {u"IMCOT", 0x022D, kFunctionHint194},
    {u"IMCSC", 0x022E, kFunctionHint194}, {u"IMCSCH", 0x022F, kFunctionHint194}, {u"IMSEC", 0x0230, kFunctionHint194},
    {u"IMSECH", 0x0231, kFunctionHint194}, {u"IMSINH", 0x0251, kFunctionHint194}, {u"IMTAN", 0x022C, kFunctionHint194},
    {u"ISFORMULA", 0x024D, kFunctionHint19}, {u"ISO.CEILING", 0x020B, kFunctionHint384}, {u"ISOWEEKNUM", 0x0248, kFunctionHint403},
    {u"LOGNORM.DIST", 0x0218, kFunctionHint235}, {u"LOGNORM.INV", 0x0219, kFunctionHint219}, {u"MAXIFS", 0x025A, kFunctionHint404},
    {u"MINIFS", 0x025B, kFunctionHint405}, {u"MODE.MULT", 0x01F1, kFunctionHint25}, {u"MODE.SNGL", 0x01F2, kFunctionHint25},
    {u"MUNIT", 0x0246, kFunctionHint406}, {u"NEGBINOM.DIST", 0x021A, kFunctionHint407}, {u"NETWORKDAYS.INTL", 0x0208, kFunctionHint408},
    {u"NORM.DIST", 0x01F3, kFunctionHint235}, {u"NORM.INV", 0x01F4, kFunctionHint219}, {u"NORM.S.DIST", 0x021B, kFunctionHint409},
    {u"NORM.S.INV", 0x021C, kFunctionHint237}, {u"NUMBERVALUE", 0x0249, kFunctionHint410}, {u"PDURATION", 0x023A, kFunctionHint411},
    {u"PERCENTILE.EXC", 0x01F5, kFunctionHint212}, {u"PERCENTILE.INC", 0x01F6, kFunctionHint212}, {u"PERCENTRANK.EXC", 0x01F7, kFunctionHint263},
    {u"PERCENTRANK.INC", 0x01F8, kFunctionHint263}, {u"PERMUTATIONA", 0x0237, kFunctionHint55}, {u"PHI", 0x0242, kFunctionHint119},
    {u"POISSON.DIST", 0x01F9, kFunctionHint266}, {u"QUARTILE.EXC", 0x01FA, kFunctionHint276}, {u"QUARTILE.INC", 0x01FB, kFunctionHint276},
    {u"RANDARRAY", 0x0263, kFunctionHint412}, {u"RANK.AVG", 0x01FC, kFunctionHint279}, {u"RANK.EQ", 0x01FD, kFunctionHint279},
    {u"REGEXEXTRACT", 0x027C, kFunctionHint413}, {u"REGEXREPLACE", 0x027D, kFunctionHint414}, {u"REGEXTEST", 0x027B, kFunctionHint415},
    {u"RRI", 0x0243, kFunctionHint416}, {u"SEC", 0x022A, kFunctionHint0}, {u"SECH", 0x022B, kFunctionHint0},
    {u"SEQUENCE", 0x0264, kFunctionHint417}, {u"SHEET", 0x024A, kFunctionHint293}, {u"SHEETS", 0x024B, kFunctionHint19},
    {u"SINGLE", 0x0265, kFunctionHint209}, {u"SKEW.P", 0x0240, kFunctionHint25}, {u"SORT", 0x0266, kFunctionHint418},
    {u"SORTBY", 0x0267, kFunctionHint419}, {u"STDEV.P", 0x01FF, kFunctionHint25}, {u"STDEV.S", 0x01FE, kFunctionHint25},
    {u"SWITCH", 0x0259, kFunctionHint420}, {u"T.DIST", 0x0200, kFunctionHint385}, {u"T.DIST.2T", 0x0201, kFunctionHint46},
    {u"T.DIST.RT", 0x0202, kFunctionHint46}, {u"T.INV", 0x0203, kFunctionHint47}, {u"T.INV.2T", 0x0204, kFunctionHint47},
    {u"T.TEST", 0x021D, kFunctionHint336}, {u"TAKE", 0x0270, kFunctionHint390}, {u"TEXTAFTER", 0x0271, kFunctionHint421},
    {u"TEXTBEFORE", 0x0272, kFunctionHint421}, {u"TEXTJOIN", 0x0256, kFunctionHint422}, {u"TEXTSPLIT", 0x0273, kFunctionHint423},
    {u"TOCOL", 0x0274, kFunctionHint424}, {u"TOROW", 0x0275, kFunctionHint424}, {u"TRANSLATE", 0x027E, kFunctionHint425},
    {u"TRIMRANGE", 0x0280, kFunctionHint426}, {u"UNICHAR", 0x0244, kFunctionHint0}, {u"UNICODE", 0x0245, kFunctionHint21},
    {u"UNIQUE", 0x0268, kFunctionHint427}, {u"VALUETOTEXT", 0x0279, kFunctionHint428}, {u"VAR.P", 0x0206, kFunctionHint25},
    {u"VAR.S", 0x0205, kFunctionHint25}, {u"VSTACK", 0x0276, kFunctionHint322}, {u"WEBSERVICE", 0x0254, kFunctionHint429},
    {u"WEIBULL.DIST", 0x0207, kFunctionHint159}, {u"WORKDAY.INTL", 0x0209, kFunctionHint430}, {u"WRAPCOLS", 0x0277, kFunctionHint431},
    {u"WRAPROWS", 0x0278, kFunctionHint431}, {u"XLOOKUP", 0x0269, kFunctionHint432}, {u"XMATCH", 0x026A, kFunctionHint433},
    {u"XOR", 0x0239, kFunctionHint16}, {u"Z.TEST", 0x021E, kFunctionHint359},
};

// The word extern is needed: a const object at namespace scope is otherwise private to its file in
// C++, and the table below could not link to it. For the same reason the file that defines a list
// has to give it external linkage, since catalogue.h does not declare these names. The sixteen
// declarations are in alphabetical order, which is not the order of the language numbers.
extern const FunctionTranslationList BrazilianPortugueseFunctionNames;
extern const FunctionTranslationList CzechFunctionNames;
extern const FunctionTranslationList DanishFunctionNames;
extern const FunctionTranslationList DutchFunctionNames;
extern const FunctionTranslationList FinnishFunctionNames;
extern const FunctionTranslationList FrenchFunctionNames;
extern const FunctionTranslationList GermanFunctionNames;
extern const FunctionTranslationList HungarianFunctionNames;
extern const FunctionTranslationList ItalianFunctionNames;
extern const FunctionTranslationList JapaneseFunctionNames;
extern const FunctionTranslationList NorwegianFunctionNames;
extern const FunctionTranslationList PolishFunctionNames;
extern const FunctionTranslationList RussianFunctionNames;
extern const FunctionTranslationList SpanishFunctionNames;
extern const FunctionTranslationList SwedishFunctionNames;
extern const FunctionTranslationList TurkishFunctionNames;

// The position is the language number: German is entry 9, so FunctionNames[9] builds its block
// from that list. Sixteen entries have lists and nine are null, for which operator[] returns the
// English block and allocates nothing. The order has to agree with the rows of
// FunctionCategoryNames, or a language would show the functions of one and the categories of
// another. The entries are constant addresses, so the table is ready before any code runs.
const FunctionTranslationList* const FunctionTranslations[kFunctionLanguageCount] = {
    nullptr, // English
    &BrazilianPortugueseFunctionNames,
    nullptr, // Simplified Chinese
    nullptr, // Traditional Chinese
    &CzechFunctionNames,
    &DanishFunctionNames,
    &DutchFunctionNames,
    &FinnishFunctionNames,
    &FrenchFunctionNames,
    &GermanFunctionNames,
    &HungarianFunctionNames,
    &ItalianFunctionNames,
    &JapaneseFunctionNames,
    nullptr, // Korean
    &NorwegianFunctionNames,
    &PolishFunctionNames,
    nullptr, // Romanian
    &RussianFunctionNames,
    &SpanishFunctionNames,
    &SwedishFunctionNames,
    &TurkishFunctionNames,
    nullptr, // Indonesian
    nullptr, // Vietnamese
    nullptr, // Ukrainian
    nullptr, // Thai
};

// A flat array, so each language needs exactly fourteen texts: German Statistical is 9 * 14 + 4 =
// 130, "Statistik". A text left out would still compile, shift all later entries by one and leave
// a null at the end. Category -1 has no entry; as an index it would reach the last text of the
// language before, or for English fall outside the array. Category 0 gives the text for "All".
// Languages with a null entry in FunctionTranslations still have their own category names here.
const char16_t* const FunctionCategoryNames[kFunctionLanguageCount * kFunctionCategoryCount] = {
    // English
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Brazilian Portuguese
    u"Tudo", u"Financeira", u"Data e hora", u"Matem\u00E1tica e trigonometria", u"Estat\u00EDstica", u"Pesquisa e refer\u00EAncia", u"Banco de dados", u"Texto", u"L\u00F3gica", u"Informa\u00E7\u00F5es", u"Engenharia", u"Controle de macro", u"Comando de macro", u"Web",
    // Simplified Chinese
    u"\u5168\u90E8", u"\u8D22\u52A1", u"\u65E5\u671F\u4E0E\u65F6\u95F4", u"\u6570\u5B66\u4E0E\u4E09\u89D2\u51FD\u6570", u"\u7EDF\u8BA1", u"\u67E5\u627E\u4E0E\u5F15\u7528", u"\u6570\u636E\u5E93", u"\u6587\u672C", u"\u903B\u8F91", u"\u4FE1\u606F", u"\u5DE5\u7A0B", u"\u5B8F\u63A7\u5236", u"\u5B8F\u547D\u4EE4", u"Web",
    // Traditional Chinese
    u"\u5168\u90E8", u"\u8CA1\u52D9", u"\u65E5\u671F\u53CA\u6642\u9593", u"\u6578\u5B78\u8207\u4E09\u89D2\u51FD\u6578", u"\u7D71\u8A08", u"\u6AA2\u8996\u8207\u53C3\u7167", u"\u8CC7\u6599\u5EAB", u"\u6587\u5B57", u"\u908F\u8F2F", u"\u8CC7\u8A0A", u"\u5DE5\u7A0B", u"\u5DE8\u96C6\u63A7\u5236", u"\u5DE8\u96C6\u6307\u4EE4", u"Web",
    // Czech
    u"V\u0161e", u"Finan\u010Dn\u00ED", u"Datum a \u010Das", u"Matematick\u00E9", u"Statistick\u00E9", u"Vyhled\u00E1vac\u00ED", u"Datab\u00E1zov\u00E9", u"Textov\u00E9", u"Logick\u00E9", u"Informa\u010Dn\u00ED", u"In\u017Een\u00FDrsk\u00E9", u"\u0158\u00EDzen\u00ED maker", u"P\u0159\u00EDkazy maker", u"Web",
    // Danish
    u"Alle", u"Finansielle", u"Dato og klokkesl\u00E6t", u"Matematik og trigonometri", u"Statistiske", u"Opslag og reference", u"Database", u"Tekst", u"Logiske", u"Information", u"Tekniske", u"Makrostyring", u"Makrokommando", u"Web",
    // Dutch
    u"Alle", u"Financieel", u"Datum en tijd", u"Wiskunde en trigonometrie", u"Statistisch", u"Zoeken en verwijzen", u"Database", u"Tekst", u"Logisch", u"Informatie", u"Technisch", u"Macrobesturing", u"Macro-opdracht", u"Web",
    // Finnish
    u"Kaikki", u"Taloudelliset", u"P\u00E4iv\u00E4m\u00E4\u00E4r\u00E4 ja aika", u"Matemaattiset ja trigonometriset", u"Tilastolliset", u"Haku ja viittaus", u"Tietokanta", u"Teksti", u"Loogiset", u"Tiedot", u"Tekniset", u"Makrojen ohjaus", u"Makrokomennot", u"Verkko",
    // French
    u"Tous", u"Finances", u"Date et heure", u"Maths et trigonom\u00E9trie", u"Statistiques", u"Recherche et matrices", u"Base de donn\u00E9es", u"Texte", u"Logique", u"Informations", u"Ing\u00E9nierie", u"Contr\u00F4le de macro", u"Commande de macro", u"Web",
    // German
    u"Alle", u"Finanzmathematik", u"Datum & Zeit", u"Math. & Trigonom.", u"Statistik", u"Matrix", u"Datenbank", u"Text", u"Logik", u"Information", u"Technisch", u"Makrosteuerung", u"Makrobefehl", u"Web",
    // Hungarian
    u"Mind", u"P\u00E9nz\u00FCgyi", u"D\u00E1tum \u00E9s id\u0151", u"Matematikai \u00E9s trigonometriai", u"Statisztikai", u"Keres\u00E9si \u00E9s hivatkoz\u00E1si", u"Adatb\u00E1zis", u"Sz\u00F6veg", u"Logikai", u"Inform\u00E1ci\u00F3s", u"M\u00E9rn\u00F6ki", u"Makr\u00F3vez\u00E9rl\u00E9s", u"Makr\u00F3parancs", u"Webes",
    // Italian
    u"Tutte", u"Finanziarie", u"Data e ora", u"Matematiche e trigonometriche", u"Statistiche", u"Ricerca e riferimento", u"Database", u"Testo", u"Logiche", u"Informative", u"Ingegneristiche", u"Controllo macro", u"Comando macro", u"Web",
    // Japanese
    u"\u3059\u3079\u3066\u8868\u793A", u"\u8CA1\u52D9", u"\u65E5\u4ED8/\u6642\u523B", u"\u6570\u5B66/\u4E09\u89D2", u"\u7D71\u8A08", u"\u691C\u7D22/\u884C\u5217", u"\u30C7\u30FC\u30BF\u30D9\u30FC\u30B9", u"\u6587\u5B57\u5217\u64CD\u4F5C", u"\u8AD6\u7406", u"\u60C5\u5831", u"\u30A8\u30F3\u30B8\u30CB\u30A2\u30EA\u30F3\u30B0", u"\u30DE\u30AF\u30ED\u5236\u5FA1", u"\u30DE\u30AF\u30ED \u30B3\u30DE\u30F3\u30C9", u"Web",
    // Korean
    u"\uBAA8\uB450", u"\uC7AC\uBB34", u"\uB0A0\uC9DC/\uC2DC\uAC04", u"\uC218\uD559/\uC0BC\uAC01", u"\uD1B5\uACC4", u"\uCC3E\uAE30/\uCC38\uC870 \uC601\uC5ED", u"\uB370\uC774\uD130\uBCA0\uC774\uC2A4", u"\uD14D\uC2A4\uD2B8", u"\uB17C\uB9AC", u"\uC815\uBCF4", u"\uACF5\uD559", u"\uB9E4\uD06C\uB85C \uC81C\uC5B4", u"\uB9E4\uD06C\uB85C \uBA85\uB839", u"\uC6F9",
    // Norwegian
    u"Alle", u"\u00D8konomisk", u"Dato og klokkeslett", u"Matematikk og trigonometri", u"Statistikk", u"Oppslag og referanse", u"Database", u"Tekst", u"Logiske", u"Informasjon", u"Tekniske", u"Makrokontroll", u"Makrokommando", u"Web",
    // Polish
    u"Wszystkie", u"Finansowe", u"Daty i czasu", u"Matematyczne i trygonometryczne", u"Statystyczne", u"Wyszukiwania i adresu", u"Bazy danych", u"Tekstowe", u"Logiczne", u"Informacyjne", u"In\u017Cynierskie", u"Sterowanie makrami", u"Polecenia makr", u"Sieci Web",
    // Romanian
    u"Toate", u"Financiare", u"Dat\u0103 \u0219i or\u0103", u"Matematice \u0219i trigonometrice", u"Statistice", u"C\u0103utare \u0219i referin\u021B\u0103", u"Baz\u0103 de date", u"Text", u"Logice", u"Informa\u021Bii", u"Inginerie", u"Control macro", u"Comand\u0103 macro", u"Web",
    // Russian
    u"\u0412\u0441\u0435", u"\u0424\u0438\u043D\u0430\u043D\u0441\u043E\u0432\u044B\u0435", u"\u0414\u0430\u0442\u0430 \u0438 \u0432\u0440\u0435\u043C\u044F", u"\u041C\u0430\u0442\u0435\u043C\u0430\u0442\u0438\u0447\u0435\u0441\u043A\u0438\u0435", u"\u0421\u0442\u0430\u0442\u0438\u0441\u0442\u0438\u0447\u0435\u0441\u043A\u0438\u0435", u"\u0421\u0441\u044B\u043B\u043A\u0438 \u0438 \u043C\u0430\u0441\u0441\u0438\u0432\u044B", u"\u0420\u0430\u0431\u043E\u0442\u0430 \u0441 \u0431\u0430\u0437\u043E\u0439 \u0434\u0430\u043D\u043D\u044B\u0445", u"\u0422\u0435\u043A\u0441\u0442\u043E\u0432\u044B\u0435", u"\u041B\u043E\u0433\u0438\u0447\u0435\u0441\u043A\u0438\u0435", u"\u041F\u0440\u043E\u0432\u0435\u0440\u043A\u0430 \u0441\u0432\u043E\u0439\u0441\u0442\u0432 \u0438 \u0437\u043D\u0430\u0447\u0435\u043D\u0438\u0439", u"\u0418\u043D\u0436\u0435\u043D\u0435\u0440\u043D\u044B\u0435", u"\u0423\u043F\u0440\u0430\u0432\u043B\u0435\u043D\u0438\u0435 \u043C\u0430\u043A\u0440\u043E\u0441\u0430\u043C\u0438", u"\u041A\u043E\u043C\u0430\u043D\u0434\u044B \u043C\u0430\u043A\u0440\u043E\u0441\u043E\u0432", u"\u0418\u043D\u0442\u0435\u0440\u043D\u0435\u0442",
    // Spanish
    u"Todas", u"Financieras", u"Fecha y hora", u"Matem\u00E1ticas y trigonom\u00E9tricas", u"Estad\u00EDsticas", u"B\u00FAsqueda y referencia", u"Base de datos", u"Texto", u"L\u00F3gicas", u"Informaci\u00F3n", u"Ingenier\u00EDa", u"Control de macros", u"Comandos de macros", u"Web",
    // Swedish
    u"Alla", u"Ekonomiska", u"Datum och tid", u"Matematik och trigonometri", u"Statistiska", u"S\u00F6k och referens", u"Databas", u"Text", u"Logiska", u"Information", u"Teknik", u"Makrostyrning", u"Makrokommando", u"Webb",
    // Turkish
    u"T\u00FCm\u00FC", u"Finansal", u"Tarih ve Saat", u"Matematik ve Trigonometri", u"\u0130statistiksel", u"Arama ve Ba\u015Fvuru", u"Veritaban\u0131", u"Metin", u"Mant\u0131ksal", u"Bilgi", u"M\u00FChendislik", u"Makro denetimi", u"Makro komutu", u"Web",
    // Indonesian
    u"Semua", u"Keuangan", u"Tanggal & Waktu", u"Matematika & Trigonometri", u"Statistik", u"Pencarian & Referensi", u"Database", u"Teks", u"Logika", u"Informasi", u"Teknik", u"Kontrol makro", u"Perintah makro", u"Web",
    // Vietnamese
    u"T\u1EA5t c\u1EA3", u"T\u00E0i ch\u00EDnh", u"Ng\u00E0y & Gi\u1EDD", u"To\u00E1n & L\u01B0\u1EE3ng gi\u00E1c", u"Th\u1ED1ng k\u00EA", u"Tra c\u1EE9u & Tham chi\u1EBFu", u"C\u01A1 s\u1EDF d\u1EEF li\u1EC7u", u"V\u0103n b\u1EA3n", u"L\u00F4-gic", u"Th\u00F4ng tin", u"K\u1EF9 thu\u1EADt", u"\u0110i\u1EC1u khi\u1EC3n macro", u"L\u1EC7nh macro", u"Web",
    // Ukrainian
    u"\u0423\u0441\u0456", u"\u0424\u0456\u043D\u0430\u043D\u0441\u043E\u0432\u0456", u"\u0414\u0430\u0442\u0430 \u0439 \u0447\u0430\u0441", u"\u041C\u0430\u0442\u0435\u043C\u0430\u0442\u0438\u0447\u043D\u0456", u"\u0421\u0442\u0430\u0442\u0438\u0441\u0442\u0438\u0447\u043D\u0456", u"\u041F\u043E\u0441\u0438\u043B\u0430\u043D\u043D\u044F \u0439 \u043C\u0430\u0441\u0438\u0432\u0438", u"\u0411\u0430\u0437\u0438 \u0434\u0430\u043D\u0438\u0445", u"\u0422\u0435\u043A\u0441\u0442\u043E\u0432\u0456", u"\u041B\u043E\u0433\u0456\u0447\u043D\u0456", u"\u0406\u043D\u0444\u043E\u0440\u043C\u0430\u0446\u0456\u0439\u043D\u0456", u"\u0406\u043D\u0436\u0435\u043D\u0435\u0440\u043D\u0456", u"\u041A\u0435\u0440\u0443\u0432\u0430\u043D\u043D\u044F \u043C\u0430\u043A\u0440\u043E\u0441\u0430\u043C\u0438", u"\u041A\u043E\u043C\u0430\u043D\u0434\u0438 \u043C\u0430\u043A\u0440\u043E\u0441\u0456\u0432", u"\u0412\u0435\u0431",
    // Thai
    u"\u0E17\u0E31\u0E49\u0E07\u0E2B\u0E21\u0E14", u"\u0E01\u0E32\u0E23\u0E40\u0E07\u0E34\u0E19", u"\u0E27\u0E31\u0E19\u0E41\u0E25\u0E30\u0E40\u0E27\u0E25\u0E32", u"\u0E04\u0E13\u0E34\u0E15\u0E28\u0E32\u0E2A\u0E15\u0E23\u0E4C\u0E41\u0E25\u0E30\u0E15\u0E23\u0E35\u0E42\u0E01\u0E13\u0E21\u0E34\u0E15\u0E34", u"\u0E2A\u0E16\u0E34\u0E15\u0E34", u"\u0E01\u0E32\u0E23\u0E04\u0E49\u0E19\u0E2B\u0E32\u0E41\u0E25\u0E30\u0E01\u0E32\u0E23\u0E2D\u0E49\u0E32\u0E07\u0E2D\u0E34\u0E07", u"\u0E10\u0E32\u0E19\u0E02\u0E49\u0E2D\u0E21\u0E39\u0E25", u"\u0E02\u0E49\u0E2D\u0E04\u0E27\u0E32\u0E21", u"\u0E15\u0E23\u0E23\u0E01\u0E30", u"\u0E02\u0E49\u0E2D\u0E21\u0E39\u0E25", u"\u0E27\u0E34\u0E28\u0E27\u0E01\u0E23\u0E23\u0E21", u"\u0E01\u0E32\u0E23\u0E04\u0E27\u0E1A\u0E04\u0E38\u0E21\u0E41\u0E21\u0E42\u0E04\u0E23", u"\u0E04\u0E33\u0E2A\u0E31\u0E48\u0E07\u0E41\u0E21\u0E42\u0E04\u0E23", u"\u0E40\u0E27\u0E47\u0E1A",
};
// clang-format on
