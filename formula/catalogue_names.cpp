// The function names of the 25 interface languages.  Each table holds one
// block per language (English first, in the order of CurrentLanguage); a
// block has one row for every descriptor and is sorted by name in the order
// of _wcsicmp, which the binary searches in catalogue.cpp rely on.  Names
// not translated for a language are the English ones.  Hints are English in
// every block.
#include "formula/catalogue.h"

namespace {
constexpr char16_t kN0[] = u"A1.R1C1";
constexpr char16_t kH0[] = u"number";
constexpr char16_t kN1[] = u"ABS";
constexpr char16_t kH1[] = u"ref_text,reference";
constexpr char16_t kN2[] = u"ABSREF";
constexpr char16_t kH2[] = u"issue,first_interest,settlement,rate,par,frequency,[basis],[calc_method]";
constexpr char16_t kN3[] = u"ACCRINT";
constexpr char16_t kH3[] = u"issue,settlement,rate,[par],[basis]";
constexpr char16_t kN4[] = u"ACCRINTM";
constexpr char16_t kN5[] = u"ACOS";
constexpr char16_t kN6[] = u"ACOSH";
constexpr char16_t kH4[] = u"[window_text],[pane_num]";
constexpr char16_t kN7[] = u"ACTIVATE";
constexpr char16_t kH5[] = u"[workbook_text]";
constexpr char16_t kN8[] = u"ACTIVATE.NEXT";
constexpr char16_t kN9[] = u"ACTIVATE.PREV";
constexpr char16_t kN10[] = u"ACTIVATE?";
constexpr char16_t kH6[] = u"";
constexpr char16_t kN11[] = u"ACTIVE.CELL";
constexpr char16_t kH7[] = u"[font],[font_style],[size],[strikethrough],[superscript],[subscript],[outline],[shadow],[underline],[color],[normal],[background],[start_char],[char_count]";
constexpr char16_t kN12[] = u"ACTIVE.CELL.FONT";
constexpr char16_t kN13[] = u"ADD.ARROW";
constexpr char16_t kH8[] = u"[bar_num]";
constexpr char16_t kN14[] = u"ADD.BAR";
constexpr char16_t kN15[] = u"ADD.CHART.AUTOFORMAT";
constexpr char16_t kH9[] = u"bar_num,menu,command_ref,[position],[menu_position]";
constexpr char16_t kN16[] = u"ADD.COMMAND";
constexpr char16_t kN17[] = u"ADD.LIST.ITEM";
constexpr char16_t kH10[] = u"bar_num,menu_ref,[position]";
constexpr char16_t kN18[] = u"ADD.MENU";
constexpr char16_t kN19[] = u"ADD.OVERLAY";
constexpr char16_t kN20[] = u"ADD.TOOL";
constexpr char16_t kH11[] = u"bar_id,[tool_ref]";
constexpr char16_t kN21[] = u"ADD.TOOLBAR";
constexpr char16_t kN22[] = u"ADDIN.MANAGER";
constexpr char16_t kN23[] = u"ADDIN.MANAGER?";
constexpr char16_t kH12[] = u"row_num,column_num,[abs_num],[a1],[sheet_text]";
constexpr char16_t kN24[] = u"ADDRESS";
constexpr char16_t kH13[] = u"message_text,[type_num],[help_ref]";
constexpr char16_t kN25[] = u"ALERT";
constexpr char16_t kH14[] = u"[horiz_align],[wrap],[vert_align],[orientation],[add_indent]";
constexpr char16_t kN26[] = u"ALIGNMENT";
constexpr char16_t kN27[] = u"ALIGNMENT?";
constexpr char16_t kH15[] = u"cost,date_purchased,first_period,salvage,period,rate,[basis]";
constexpr char16_t kN28[] = u"AMORDEGRC";
constexpr char16_t kN29[] = u"AMORLINC";
constexpr char16_t kH16[] = u"logical1,[logical2,...]";
constexpr char16_t kN30[] = u"AND";
constexpr char16_t kN31[] = u"APP.ACTIVATE";
constexpr char16_t kN32[] = u"APP.ACTIVATE.MICROSOFT";
constexpr char16_t kN33[] = u"APP.MAXIMIZE";
constexpr char16_t kN34[] = u"APP.MINIMIZE";
constexpr char16_t kH17[] = u"[x_num],[y_num]";
constexpr char16_t kN35[] = u"APP.MOVE";
constexpr char16_t kN36[] = u"APP.MOVE?";
constexpr char16_t kN37[] = u"APP.RESTORE";
constexpr char16_t kN38[] = u"APP.SIZE";
constexpr char16_t kN39[] = u"APP.SIZE?";
constexpr char16_t kH18[] = u"[text]";
constexpr char16_t kN40[] = u"APP.TITLE";
constexpr char16_t kN41[] = u"APPLY.NAMES";
constexpr char16_t kN42[] = u"APPLY.NAMES?";
constexpr char16_t kN43[] = u"APPLY.STYLE";
constexpr char16_t kN44[] = u"APPLY.STYLE?";
constexpr char16_t kH19[] = u"reference";
constexpr char16_t kN45[] = u"AREAS";
constexpr char16_t kH20[] = u"[name_text],[type],[reference]";
constexpr char16_t kN46[] = u"ARGUMENT";
constexpr char16_t kN47[] = u"ARRANGE.ALL";
constexpr char16_t kN48[] = u"ARRANGE.ALL?";
constexpr char16_t kH21[] = u"text";
constexpr char16_t kN49[] = u"ASC";
constexpr char16_t kN50[] = u"ASIN";
constexpr char16_t kN51[] = u"ASINH";
constexpr char16_t kH22[] = u"[macro_ref]";
constexpr char16_t kN52[] = u"ASSIGN.TO.OBJECT";
constexpr char16_t kN53[] = u"ASSIGN.TO.OBJECT?";
constexpr char16_t kN54[] = u"ASSIGN.TO.TOOL";
constexpr char16_t kN55[] = u"ATAN";
constexpr char16_t kH23[] = u"x_num,y_num";
constexpr char16_t kN56[] = u"ATAN2";
constexpr char16_t kN57[] = u"ATANH";
constexpr char16_t kH24[] = u"attach_to_num,[series_num],[point_num]";
constexpr char16_t kN58[] = u"ATTACH.TEXT";
constexpr char16_t kN59[] = u"ATTACH.TEXT?";
constexpr char16_t kN60[] = u"ATTACH.TOOLBARS?";
constexpr char16_t kN61[] = u"AUTO.OUTLINE";
constexpr char16_t kH25[] = u"number1,[number2,...]";
constexpr char16_t kN62[] = u"AVEDEV";
constexpr char16_t kN63[] = u"AVERAGE";
constexpr char16_t kH26[] = u"value1,[value2,...]";
constexpr char16_t kN64[] = u"AVERAGEA";
constexpr char16_t kH27[] = u"range,criteria,[average_range]";
constexpr char16_t kN65[] = u"AVERAGEIF";
constexpr char16_t kH28[] = u"average_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kN66[] = u"AVERAGEIFS";
constexpr char16_t kH29[] = u"[x_primary],[y_primary],[x_secondary],[y_secondary]";
constexpr char16_t kN67[] = u"AXES";
constexpr char16_t kN68[] = u"AXES?";
constexpr char16_t kN69[] = u"BAHTTEXT";
constexpr char16_t kH30[] = u"[tone_num]";
constexpr char16_t kN70[] = u"BEEP";
constexpr char16_t kH31[] = u"x,n";
constexpr char16_t kN71[] = u"BESSELI";
constexpr char16_t kN72[] = u"BESSELJ";
constexpr char16_t kN73[] = u"BESSELK";
constexpr char16_t kN74[] = u"BESSELY";
constexpr char16_t kH32[] = u"x,alpha,beta,[A],[B]";
constexpr char16_t kN75[] = u"BETADIST";
constexpr char16_t kH33[] = u"probability,alpha,beta,[A],[B]";
constexpr char16_t kN76[] = u"BETAINV";
constexpr char16_t kN77[] = u"BIN2DEC";
constexpr char16_t kH34[] = u"number,[places]";
constexpr char16_t kN78[] = u"BIN2HEX";
constexpr char16_t kN79[] = u"BIN2OCT";
constexpr char16_t kH35[] = u"number_s,trials,probability_s,cumulative";
constexpr char16_t kN80[] = u"BINOMDIST";
constexpr char16_t kH36[] = u"[outline],[left],[right],[top],[bottom],[shade],[outline_color],[left_color],[right_color],[top_color],[bottom_color]";
constexpr char16_t kN81[] = u"BORDER";
constexpr char16_t kN82[] = u"BORDER?";
constexpr char16_t kN83[] = u"BREAK";
constexpr char16_t kN84[] = u"BRING.TO.FRONT";
constexpr char16_t kN85[] = u"CALCULATE.DOCUMENT";
constexpr char16_t kN86[] = u"CALCULATE.NOW";
constexpr char16_t kH37[] = u"[type_num],[iter],[max_num],[max_change],[update],[precision],[date_1904],[calc_save],[save_values],[alt_exp],[alt_form]";
constexpr char16_t kN87[] = u"CALCULATION";
constexpr char16_t kN88[] = u"CALCULATION?";
constexpr char16_t kH38[] = u"module_text,procedure,type_text,[argument1,...]";
constexpr char16_t kN89[] = u"CALL";
constexpr char16_t kN90[] = u"CALLER";
constexpr char16_t kH39[] = u"[render_logical]";
constexpr char16_t kN91[] = u"CANCEL.COPY";
constexpr char16_t kH40[] = u"enable_logical,[macro_ref]";
constexpr char16_t kN92[] = u"CANCEL.KEY";
constexpr char16_t kH41[] = u"number,significance";
constexpr char16_t kN93[] = u"CEILING";
constexpr char16_t kH42[] = u"info_type,[reference]";
constexpr char16_t kN94[] = u"CELL";
constexpr char16_t kH43[] = u"[locked],[hidden]";
constexpr char16_t kN95[] = u"CELL.PROTECTION";
constexpr char16_t kN96[] = u"CELL.PROTECTION?";
constexpr char16_t kN97[] = u"CHANGE.LINK";
constexpr char16_t kN98[] = u"CHANGE.LINK?";
constexpr char16_t kN99[] = u"CHAR";
constexpr char16_t kN100[] = u"CHART.ADD.DATA";
constexpr char16_t kN101[] = u"CHART.TREND";
constexpr char16_t kN102[] = u"CHART.WIZARD";
constexpr char16_t kN103[] = u"CHART.WIZARD?";
constexpr char16_t kH44[] = u"bar_num,menu,command,check,[subcommand]";
constexpr char16_t kN104[] = u"CHECK.COMMAND";
constexpr char16_t kH45[] = u"[value],[link],[accel_text],[accel_text2],[3d_shading]";
constexpr char16_t kN105[] = u"CHECKBOX.PROPERTIES";
constexpr char16_t kN106[] = u"CHECKBOX.PROPERTIES?";
constexpr char16_t kH46[] = u"x,deg_freedom";
constexpr char16_t kN107[] = u"CHIDIST";
constexpr char16_t kH47[] = u"probability,deg_freedom";
constexpr char16_t kN108[] = u"CHIINV";
constexpr char16_t kH48[] = u"actual_range,expected_range";
constexpr char16_t kN109[] = u"CHITEST";
constexpr char16_t kH49[] = u"index_num,value1,[value2,...]";
constexpr char16_t kN110[] = u"CHOOSE";
constexpr char16_t kN111[] = u"CLEAN";
constexpr char16_t kH50[] = u"[type_num]";
constexpr char16_t kN112[] = u"CLEAR";
constexpr char16_t kN113[] = u"CLEAR.OUTLINE";
constexpr char16_t kN114[] = u"CLEAR.ROUTING.SLIP";
constexpr char16_t kN115[] = u"CLEAR?";
constexpr char16_t kN116[] = u"CLOSE";
constexpr char16_t kN117[] = u"CLOSE.ALL";
constexpr char16_t kN118[] = u"CODE";
constexpr char16_t kH51[] = u"file_text";
constexpr char16_t kN119[] = u"COLOR.PALETTE";
constexpr char16_t kN120[] = u"COLOR.PALETTE?";
constexpr char16_t kH52[] = u"[reference]";
constexpr char16_t kN121[] = u"COLUMN";
constexpr char16_t kH53[] = u"[width_num],[reference],[standard],[type_num],[standard_num]";
constexpr char16_t kN122[] = u"COLUMN.WIDTH";
constexpr char16_t kN123[] = u"COLUMN.WIDTH?";
constexpr char16_t kH54[] = u"array";
constexpr char16_t kN124[] = u"COLUMNS";
constexpr char16_t kH55[] = u"number,number_chosen";
constexpr char16_t kN125[] = u"COMBIN";
constexpr char16_t kN126[] = u"COMBINATION";
constexpr char16_t kN127[] = u"COMBINATION?";
constexpr char16_t kH56[] = u"real_num,i_num,[suffix]";
constexpr char16_t kN128[] = u"COMPLEX";
constexpr char16_t kH57[] = u"text1,[text2,...]";
constexpr char16_t kN129[] = u"CONCATENATE";
constexpr char16_t kH58[] = u"alpha,standard_dev,size";
constexpr char16_t kN130[] = u"CONFIDENCE";
constexpr char16_t kN131[] = u"CONSOLIDATE";
constexpr char16_t kN132[] = u"CONSOLIDATE?";
constexpr char16_t kN133[] = u"CONSTRAIN.NUMERIC";
constexpr char16_t kH59[] = u"number,from_unit,to_unit";
constexpr char16_t kN134[] = u"CONVERT";
constexpr char16_t kH60[] = u"[from_reference],[to_reference]";
constexpr char16_t kN135[] = u"COPY";
constexpr char16_t kH61[] = u"[size_num]";
constexpr char16_t kN136[] = u"COPY.CHART";
constexpr char16_t kN137[] = u"COPY.PICTURE";
constexpr char16_t kN138[] = u"COPY.PICTURE?";
constexpr char16_t kN139[] = u"COPY.TOOL";
constexpr char16_t kH62[] = u"array1,array2";
constexpr char16_t kN140[] = u"CORREL";
constexpr char16_t kN141[] = u"COS";
constexpr char16_t kN142[] = u"COSH";
constexpr char16_t kN143[] = u"COUNT";
constexpr char16_t kN144[] = u"COUNTA";
constexpr char16_t kH63[] = u"range";
constexpr char16_t kN145[] = u"COUNTBLANK";
constexpr char16_t kH64[] = u"range,criteria";
constexpr char16_t kN146[] = u"COUNTIF";
constexpr char16_t kH65[] = u"criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kN147[] = u"COUNTIFS";
constexpr char16_t kH66[] = u"settlement,maturity,frequency,[basis]";
constexpr char16_t kN148[] = u"COUPDAYBS";
constexpr char16_t kN149[] = u"COUPDAYS";
constexpr char16_t kN150[] = u"COUPDAYSNC";
constexpr char16_t kN151[] = u"COUPNCD";
constexpr char16_t kN152[] = u"COUPNUM";
constexpr char16_t kN153[] = u"COUPPCD";
constexpr char16_t kN154[] = u"COVAR";
constexpr char16_t kH67[] = u"[top],[left],[bottom],[right]";
constexpr char16_t kN155[] = u"CREATE.NAMES";
constexpr char16_t kN156[] = u"CREATE.NAMES?";
constexpr char16_t kH68[] = u"obj_type,ref1,[x_offset1],[y_offset1],ref2,[x_offset2],[y_offset2],[text],[fill],[editable]";
constexpr char16_t kN157[] = u"CREATE.OBJECT";
constexpr char16_t kN158[] = u"CREATE.PUBLISHER";
constexpr char16_t kN159[] = u"CREATE.PUBLISHER?";
constexpr char16_t kH69[] = u"trials,probability_s,alpha";
constexpr char16_t kN160[] = u"CRITBINOM";
constexpr char16_t kH70[] = u"connection,kpi_name,kpi_property,[caption]";
constexpr char16_t kN161[] = u"CUBEKPIMEMBER";
constexpr char16_t kH71[] = u"connection,member_expression,[caption]";
constexpr char16_t kN162[] = u"CUBEMEMBER";
constexpr char16_t kH72[] = u"connection,member_expression,property";
constexpr char16_t kN163[] = u"CUBEMEMBERPROPERTY";
constexpr char16_t kH73[] = u"connection,set_expression,rank,[caption]";
constexpr char16_t kN164[] = u"CUBERANKEDMEMBER";
constexpr char16_t kH74[] = u"connection,set_expression,[caption],[sort_order],[sort_by]";
constexpr char16_t kN165[] = u"CUBESET";
constexpr char16_t kH75[] = u"set";
constexpr char16_t kN166[] = u"CUBESETCOUNT";
constexpr char16_t kH76[] = u"connection,[member_expression1,...]";
constexpr char16_t kN167[] = u"CUBEVALUE";
constexpr char16_t kH77[] = u"rate,nper,pv,start_period,end_period,type";
constexpr char16_t kN168[] = u"CUMIPMT";
constexpr char16_t kN169[] = u"CUMPRINC";
constexpr char16_t kH78[] = u"[macro_text],[repeat_text],[record_text]";
constexpr char16_t kN170[] = u"CUSTOM.REPEAT";
constexpr char16_t kH79[] = u"macro_text,[undo_text]";
constexpr char16_t kN171[] = u"CUSTOM.UNDO";
constexpr char16_t kN172[] = u"CUSTOMIZE.TOOLBAR?";
constexpr char16_t kN173[] = u"CUT";
constexpr char16_t kN174[] = u"DATA.DELETE";
constexpr char16_t kN175[] = u"DATA.DELETE?";
constexpr char16_t kN176[] = u"DATA.FIND";
constexpr char16_t kN177[] = u"DATA.FIND.NEXT";
constexpr char16_t kN178[] = u"DATA.FIND.PREV";
constexpr char16_t kN179[] = u"DATA.FORM";
constexpr char16_t kH80[] = u"[show_option],[auto_text],[show_key]";
constexpr char16_t kN180[] = u"DATA.LABEL";
constexpr char16_t kH81[] = u"[rowcol],[type_num],[date_num],[step_value],[stop_value],[trend]";
constexpr char16_t kN181[] = u"DATA.SERIES";
constexpr char16_t kN182[] = u"DATA.SERIES?";
constexpr char16_t kH82[] = u"year,month,day";
constexpr char16_t kN183[] = u"DATE";
constexpr char16_t kH83[] = u"start_date,end_date,unit";
constexpr char16_t kN184[] = u"DATEDIF";
constexpr char16_t kH84[] = u"serial_number";
constexpr char16_t kN185[] = u"DATESTRING";
constexpr char16_t kH85[] = u"date_text";
constexpr char16_t kN186[] = u"DATEVALUE";
constexpr char16_t kH86[] = u"database,field,criteria";
constexpr char16_t kN187[] = u"DAVERAGE";
constexpr char16_t kN188[] = u"DAY";
constexpr char16_t kH87[] = u"start_date,end_date,[method]";
constexpr char16_t kN189[] = u"DAYS360";
constexpr char16_t kH88[] = u"cost,salvage,life,period,[month]";
constexpr char16_t kN190[] = u"DB";
constexpr char16_t kN191[] = u"DBCS";
constexpr char16_t kH89[] = u"database,[field],criteria";
constexpr char16_t kN192[] = u"DCOUNT";
constexpr char16_t kN193[] = u"DCOUNTA";
constexpr char16_t kH90[] = u"cost,salvage,life,period,[factor]";
constexpr char16_t kN194[] = u"DDB";
constexpr char16_t kN195[] = u"DEC2BIN";
constexpr char16_t kN196[] = u"DEC2HEX";
constexpr char16_t kN197[] = u"DEC2OCT";
constexpr char16_t kH91[] = u"name_text,[refers_to],[macro_type],[shortcut_text],[hidden],[category],[local]";
constexpr char16_t kN198[] = u"DEFINE.NAME";
constexpr char16_t kN199[] = u"DEFINE.NAME?";
constexpr char16_t kN200[] = u"DEFINE.STYLE";
constexpr char16_t kH92[] = u"angle";
constexpr char16_t kN201[] = u"DEGREES";
constexpr char16_t kN202[] = u"DELETE.ARROW";
constexpr char16_t kH93[] = u"bar_num";
constexpr char16_t kN203[] = u"DELETE.BAR";
constexpr char16_t kN204[] = u"DELETE.CHART.AUTOFORMAT";
constexpr char16_t kH94[] = u"bar_num,menu,command,[subcommand]";
constexpr char16_t kN205[] = u"DELETE.COMMAND";
constexpr char16_t kH95[] = u"format_text";
constexpr char16_t kN206[] = u"DELETE.FORMAT";
constexpr char16_t kH96[] = u"bar_num,menu,[submenu]";
constexpr char16_t kN207[] = u"DELETE.MENU";
constexpr char16_t kH97[] = u"name_text";
constexpr char16_t kN208[] = u"DELETE.NAME";
constexpr char16_t kN209[] = u"DELETE.OVERLAY";
constexpr char16_t kN210[] = u"DELETE.STYLE";
constexpr char16_t kN211[] = u"DELETE.TOOL";
constexpr char16_t kH98[] = u"bar_id";
constexpr char16_t kN212[] = u"DELETE.TOOLBAR";
constexpr char16_t kH99[] = u"number1,[number2]";
constexpr char16_t kN213[] = u"DELTA";
constexpr char16_t kN214[] = u"DEMOTE";
constexpr char16_t kN215[] = u"DEMOTE?";
constexpr char16_t kN216[] = u"DEREF";
constexpr char16_t kN217[] = u"DEVSQ";
constexpr char16_t kN218[] = u"DGET";
constexpr char16_t kH100[] = u"dialog_ref";
constexpr char16_t kN219[] = u"DIALOG.BOX";
constexpr char16_t kH101[] = u"[path_text]";
constexpr char16_t kN220[] = u"DIRECTORY";
constexpr char16_t kN221[] = u"DISABLE.INPUT";
constexpr char16_t kH102[] = u"settlement,maturity,pr,redemption,[basis]";
constexpr char16_t kN222[] = u"DISC";
constexpr char16_t kN223[] = u"DISPLAY";
constexpr char16_t kN224[] = u"DISPLAY?";
constexpr char16_t kN225[] = u"DMAX";
constexpr char16_t kN226[] = u"DMIN";
constexpr char16_t kH103[] = u"[type_num],[match_text]";
constexpr char16_t kN227[] = u"DOCUMENTS";
constexpr char16_t kH104[] = u"number,[decimals]";
constexpr char16_t kN228[] = u"DOLLAR";
constexpr char16_t kH105[] = u"fractional_dollar,fraction";
constexpr char16_t kN229[] = u"DOLLARDE";
constexpr char16_t kH106[] = u"decimal_dollar,fraction";
constexpr char16_t kN230[] = u"DOLLARFR";
constexpr char16_t kN231[] = u"DPRODUCT";
constexpr char16_t kN232[] = u"DSTDEV";
constexpr char16_t kN233[] = u"DSTDEVP";
constexpr char16_t kN234[] = u"DSUM";
constexpr char16_t kN235[] = u"DUPLICATE";
constexpr char16_t kH107[] = u"settlement,maturity,coupon,yld,frequency,[basis]";
constexpr char16_t kN236[] = u"DURATION";
constexpr char16_t kN237[] = u"DVAR";
constexpr char16_t kN238[] = u"DVARP";
constexpr char16_t kH108[] = u"[logical]";
constexpr char16_t kN239[] = u"ECHO";
constexpr char16_t kH109[] = u"start_date,months";
constexpr char16_t kN240[] = u"EDATE";
constexpr char16_t kH110[] = u"color_num,[red_value],[green_value],[blue_value]";
constexpr char16_t kN241[] = u"EDIT.COLOR";
constexpr char16_t kN242[] = u"EDIT.COLOR?";
constexpr char16_t kH111[] = u"[shift_num]";
constexpr char16_t kN243[] = u"EDIT.DELETE";
constexpr char16_t kN244[] = u"EDIT.DELETE?";
constexpr char16_t kN245[] = u"EDIT.OBJECT";
constexpr char16_t kN246[] = u"EDIT.REPEAT";
constexpr char16_t kH112[] = u"[series_num],[name_ref],[x_ref],[y_ref],[z_ref],[plot_order]";
constexpr char16_t kN247[] = u"EDIT.SERIES";
constexpr char16_t kN248[] = u"EDIT.SERIES?";
constexpr char16_t kN249[] = u"EDIT.TOOL";
constexpr char16_t kN250[] = u"EDITBOX.PROPERTIES";
constexpr char16_t kN251[] = u"EDITBOX.PROPERTIES?";
constexpr char16_t kN252[] = u"EDITION.OPTIONS";
constexpr char16_t kH113[] = u"nominal_rate,npery";
constexpr char16_t kN253[] = u"EFFECT";
constexpr char16_t kN254[] = u"ELSE";
constexpr char16_t kH114[] = u"logical_test";
constexpr char16_t kN255[] = u"ELSE.IF";
constexpr char16_t kH115[] = u"bar_num,menu,command,enable,[subcommand]";
constexpr char16_t kN256[] = u"ENABLE.COMMAND";
constexpr char16_t kH116[] = u"[object_id],[enable_logical]";
constexpr char16_t kN257[] = u"ENABLE.OBJECT";
constexpr char16_t kN258[] = u"ENABLE.TIPWIZARD";
constexpr char16_t kH117[] = u"bar_id,position,[enable]";
constexpr char16_t kN259[] = u"ENABLE.TOOL";
constexpr char16_t kN260[] = u"END.IF";
constexpr char16_t kN261[] = u"ENTER.DATA";
constexpr char16_t kN262[] = u"EOMONTH";
constexpr char16_t kH118[] = u"lower_limit,[upper_limit]";
constexpr char16_t kN263[] = u"ERF";
constexpr char16_t kH119[] = u"x";
constexpr char16_t kN264[] = u"ERFC";
constexpr char16_t kN265[] = u"ERROR";
constexpr char16_t kH120[] = u"error_val";
constexpr char16_t kN266[] = u"ERROR.TYPE";
constexpr char16_t kN267[] = u"ERRORBAR.X";
constexpr char16_t kN268[] = u"ERRORBAR.Y";
constexpr char16_t kH121[] = u"formula_text";
constexpr char16_t kN269[] = u"EVALUATE";
constexpr char16_t kN270[] = u"EVEN";
constexpr char16_t kH122[] = u"text1,text2";
constexpr char16_t kN271[] = u"EXACT";
constexpr char16_t kH123[] = u"program_text,[window_num]";
constexpr char16_t kN272[] = u"EXEC";
constexpr char16_t kH124[] = u"channel_num,execute_text";
constexpr char16_t kN273[] = u"EXECUTE";
constexpr char16_t kN274[] = u"EXP";
constexpr char16_t kH125[] = u"x,lambda,cumulative";
constexpr char16_t kN275[] = u"EXPONDIST";
constexpr char16_t kN276[] = u"EXTEND.POLYGON";
constexpr char16_t kH126[] = u"[unique]";
constexpr char16_t kN277[] = u"EXTRACT";
constexpr char16_t kN278[] = u"EXTRACT?";
constexpr char16_t kN279[] = u"FACT";
constexpr char16_t kN280[] = u"FACTDOUBLE";
constexpr char16_t kN281[] = u"FALSE";
constexpr char16_t kH127[] = u"file_num";
constexpr char16_t kN282[] = u"FCLOSE";
constexpr char16_t kH128[] = u"x,deg_freedom1,deg_freedom2";
constexpr char16_t kN283[] = u"FDIST";
constexpr char16_t kH129[] = u"[save_logical],[route_logical]";
constexpr char16_t kN284[] = u"FILE.CLOSE";
constexpr char16_t kN285[] = u"FILE.DELETE";
constexpr char16_t kN286[] = u"FILE.DELETE?";
constexpr char16_t kH130[] = u"[directory_text]";
constexpr char16_t kN287[] = u"FILES";
constexpr char16_t kN288[] = u"FILL.AUTO";
constexpr char16_t kN289[] = u"FILL.DOWN";
constexpr char16_t kN290[] = u"FILL.GROUP";
constexpr char16_t kN291[] = u"FILL.GROUP?";
constexpr char16_t kN292[] = u"FILL.LEFT";
constexpr char16_t kN293[] = u"FILL.RIGHT";
constexpr char16_t kN294[] = u"FILL.UP";
constexpr char16_t kH131[] = u"[field_num],[criteria1],[operation],[criteria2]";
constexpr char16_t kN295[] = u"FILTER";
constexpr char16_t kH132[] = u"operation,list_ref,[criteria_ref],[copy_ref],[unique]";
constexpr char16_t kN296[] = u"FILTER.ADVANCED";
constexpr char16_t kN297[] = u"FILTER.ADVANCED?";
constexpr char16_t kN298[] = u"FILTER.SHOW.ALL";
constexpr char16_t kN299[] = u"FILTER?";
constexpr char16_t kH133[] = u"find_text,within_text,[start_num]";
constexpr char16_t kN300[] = u"FIND";
constexpr char16_t kN301[] = u"FIND.FILE?";
constexpr char16_t kN302[] = u"FINDB";
constexpr char16_t kH134[] = u"probability,deg_freedom1,deg_freedom2";
constexpr char16_t kN303[] = u"FINV";
constexpr char16_t kN304[] = u"FISHER";
constexpr char16_t kH135[] = u"y";
constexpr char16_t kN305[] = u"FISHERINV";
constexpr char16_t kH136[] = u"number,[decimals],[no_commas]";
constexpr char16_t kN306[] = u"FIXED";
constexpr char16_t kN307[] = u"FLOOR";
constexpr char16_t kN308[] = u"FONT";
constexpr char16_t kN309[] = u"FONT.PROPERTIES";
constexpr char16_t kN310[] = u"FONT.PROPERTIES?";
constexpr char16_t kN311[] = u"FONT?";
constexpr char16_t kH137[] = u"file_text,[access_num]";
constexpr char16_t kN312[] = u"FOPEN";
constexpr char16_t kH138[] = u"counter_text,start_num,end_num,[step_num]";
constexpr char16_t kN313[] = u"FOR";
constexpr char16_t kH139[] = u"ref_name,[area_ref],[skip_blanks]";
constexpr char16_t kN314[] = u"FOR.CELL";
constexpr char16_t kH140[] = u"x,known_y's,known_x's";
constexpr char16_t kN315[] = u"FORECAST";
constexpr char16_t kN316[] = u"FORMAT.AUTO";
constexpr char16_t kN317[] = u"FORMAT.AUTO?";
constexpr char16_t kN318[] = u"FORMAT.CHART";
constexpr char16_t kN319[] = u"FORMAT.CHART?";
constexpr char16_t kN320[] = u"FORMAT.CHARTTYPE";
constexpr char16_t kN321[] = u"FORMAT.CHARTTYPE?";
constexpr char16_t kH141[] = u"[name_text],[size_num],[bold],[italic],[underline],[strike],[color],[outline],[shadow],[object_id_text],[start_num],[char_num]";
constexpr char16_t kN322[] = u"FORMAT.FONT";
constexpr char16_t kN323[] = u"FORMAT.FONT?";
constexpr char16_t kH142[] = u"position_num";
constexpr char16_t kN324[] = u"FORMAT.LEGEND";
constexpr char16_t kN325[] = u"FORMAT.LEGEND?";
constexpr char16_t kN326[] = u"FORMAT.MAIN";
constexpr char16_t kN327[] = u"FORMAT.MAIN?";
constexpr char16_t kH143[] = u"[x_offset],[y_offset],[reference]";
constexpr char16_t kN328[] = u"FORMAT.MOVE";
constexpr char16_t kN329[] = u"FORMAT.MOVE?";
constexpr char16_t kN330[] = u"FORMAT.NUMBER";
constexpr char16_t kN331[] = u"FORMAT.NUMBER?";
constexpr char16_t kN332[] = u"FORMAT.OVERLAY";
constexpr char16_t kN333[] = u"FORMAT.OVERLAY?";
constexpr char16_t kH144[] = u"vertex_num,insert,[reference],[x_offset],[y_offset]";
constexpr char16_t kN334[] = u"FORMAT.SHAPE";
constexpr char16_t kN335[] = u"FORMAT.SIZE";
constexpr char16_t kN336[] = u"FORMAT.SIZE?";
constexpr char16_t kH145[] = u"[x_align],[y_align],[orient_num],[auto_text],[auto_size],[show_key],[show_value],[add_indent]";
constexpr char16_t kN337[] = u"FORMAT.TEXT";
constexpr char16_t kN338[] = u"FORMAT.TEXT?";
constexpr char16_t kH146[] = u"formula_text,[reference]";
constexpr char16_t kN339[] = u"FORMULA";
constexpr char16_t kN340[] = u"FORMULA.ARRAY";
constexpr char16_t kH147[] = u"formula_text,from_a1,[to_a1],[to_ref_type],[rel_to_ref]";
constexpr char16_t kN341[] = u"FORMULA.CONVERT";
constexpr char16_t kN342[] = u"FORMULA.FILL";
constexpr char16_t kH148[] = u"text,in_num,at_num,by_num,[dir_num],[match_case]";
constexpr char16_t kN343[] = u"FORMULA.FIND";
constexpr char16_t kN344[] = u"FORMULA.FIND.NEXT";
constexpr char16_t kN345[] = u"FORMULA.FIND.PREV";
constexpr char16_t kN346[] = u"FORMULA.FIND?";
constexpr char16_t kH149[] = u"[reference],[corner]";
constexpr char16_t kN347[] = u"FORMULA.GOTO";
constexpr char16_t kN348[] = u"FORMULA.GOTO?";
constexpr char16_t kH150[] = u"find_text,replace_text,[look_at],[look_by],[active_cell],[match_case]";
constexpr char16_t kN349[] = u"FORMULA.REPLACE";
constexpr char16_t kN350[] = u"FORMULA.REPLACE?";
constexpr char16_t kH151[] = u"file_num,[position_num]";
constexpr char16_t kN351[] = u"FPOS";
constexpr char16_t kH152[] = u"file_num,num_chars";
constexpr char16_t kN352[] = u"FREAD";
constexpr char16_t kN353[] = u"FREADLN";
constexpr char16_t kH153[] = u"[logical],[col_split],[row_split]";
constexpr char16_t kN354[] = u"FREEZE.PANES";
constexpr char16_t kH154[] = u"data_array,bins_array";
constexpr char16_t kN355[] = u"FREQUENCY";
constexpr char16_t kN356[] = u"FSIZE";
constexpr char16_t kN357[] = u"FTEST";
constexpr char16_t kN358[] = u"FULL";
constexpr char16_t kN359[] = u"FULL.SCREEN";
constexpr char16_t kN360[] = u"FUNCTION.WIZARD?";
constexpr char16_t kH155[] = u"rate,nper,pmt,[pv],[type]";
constexpr char16_t kN361[] = u"FV";
constexpr char16_t kH156[] = u"principal,schedule";
constexpr char16_t kN362[] = u"FVSCHEDULE";
constexpr char16_t kH157[] = u"file_num,text";
constexpr char16_t kN363[] = u"FWRITE";
constexpr char16_t kN364[] = u"FWRITELN";
constexpr char16_t kN365[] = u"GALLERY.3D.AREA";
constexpr char16_t kN366[] = u"GALLERY.3D.AREA?";
constexpr char16_t kN367[] = u"GALLERY.3D.BAR";
constexpr char16_t kN368[] = u"GALLERY.3D.BAR?";
constexpr char16_t kN369[] = u"GALLERY.3D.COLUMN";
constexpr char16_t kN370[] = u"GALLERY.3D.COLUMN?";
constexpr char16_t kN371[] = u"GALLERY.3D.LINE";
constexpr char16_t kN372[] = u"GALLERY.3D.LINE?";
constexpr char16_t kN373[] = u"GALLERY.3D.PIE";
constexpr char16_t kN374[] = u"GALLERY.3D.PIE?";
constexpr char16_t kN375[] = u"GALLERY.3D.SURFACE";
constexpr char16_t kN376[] = u"GALLERY.3D.SURFACE?";
constexpr char16_t kH158[] = u"type_num,[delete_overlay]";
constexpr char16_t kN377[] = u"GALLERY.AREA";
constexpr char16_t kN378[] = u"GALLERY.AREA?";
constexpr char16_t kN379[] = u"GALLERY.BAR";
constexpr char16_t kN380[] = u"GALLERY.BAR?";
constexpr char16_t kN381[] = u"GALLERY.COLUMN";
constexpr char16_t kN382[] = u"GALLERY.COLUMN?";
constexpr char16_t kN383[] = u"GALLERY.CUSTOM";
constexpr char16_t kN384[] = u"GALLERY.DOUGHNUT";
constexpr char16_t kN385[] = u"GALLERY.DOUGHNUT?";
constexpr char16_t kN386[] = u"GALLERY.LINE";
constexpr char16_t kN387[] = u"GALLERY.LINE?";
constexpr char16_t kN388[] = u"GALLERY.PIE";
constexpr char16_t kN389[] = u"GALLERY.PIE?";
constexpr char16_t kN390[] = u"GALLERY.RADAR";
constexpr char16_t kN391[] = u"GALLERY.RADAR?";
constexpr char16_t kN392[] = u"GALLERY.SCATTER";
constexpr char16_t kN393[] = u"GALLERY.SCATTER?";
constexpr char16_t kH159[] = u"x,alpha,beta,cumulative";
constexpr char16_t kN394[] = u"GAMMADIST";
constexpr char16_t kH160[] = u"probability,alpha,beta";
constexpr char16_t kN395[] = u"GAMMAINV";
constexpr char16_t kN396[] = u"GAMMALN";
constexpr char16_t kN397[] = u"GCD";
constexpr char16_t kN398[] = u"GEOMEAN";
constexpr char16_t kH161[] = u"number,[step]";
constexpr char16_t kN399[] = u"GESTEP";
constexpr char16_t kH162[] = u"[bar_num],[menu],[command]";
constexpr char16_t kN400[] = u"GET.BAR";
constexpr char16_t kH163[] = u"type_num,[reference]";
constexpr char16_t kN401[] = u"GET.CELL";
constexpr char16_t kH164[] = u"x_y_index,[point_index],[item_text]";
constexpr char16_t kN402[] = u"GET.CHART.ITEM";
constexpr char16_t kH165[] = u"def_text,[document_text],[type_num]";
constexpr char16_t kN403[] = u"GET.DEF";
constexpr char16_t kH166[] = u"type_num,[name_text]";
constexpr char16_t kN404[] = u"GET.DOCUMENT";
constexpr char16_t kN405[] = u"GET.FORMULA";
constexpr char16_t kH167[] = u"link_text,type_num,[type_of_link],[reference]";
constexpr char16_t kN406[] = u"GET.LINK.INFO";
constexpr char16_t kH168[] = u"type_num,[movie_id]";
constexpr char16_t kN407[] = u"GET.MOVIE";
constexpr char16_t kH169[] = u"name_text,[info_type]";
constexpr char16_t kN408[] = u"GET.NAME";
constexpr char16_t kH170[] = u"[cell_ref],[start_char],[num_chars]";
constexpr char16_t kN409[] = u"GET.NOTE";
constexpr char16_t kH171[] = u"type_num,[object_id_text],[start_num],[count_num],[item_index]";
constexpr char16_t kN410[] = u"GET.OBJECT";
constexpr char16_t kH172[] = u"type_num,[pivot_field_name],[pivot_table_name]";
constexpr char16_t kN411[] = u"GET.PIVOT.FIELD";
constexpr char16_t kH173[] = u"type_num,[pivot_item_name],[pivot_field_name],[pivot_table_name]";
constexpr char16_t kN412[] = u"GET.PIVOT.ITEM";
constexpr char16_t kH174[] = u"type_num,[pivot_table_name]";
constexpr char16_t kN413[] = u"GET.PIVOT.TABLE";
constexpr char16_t kH175[] = u"type_num,bar_id,[position]";
constexpr char16_t kN414[] = u"GET.TOOL";
constexpr char16_t kH176[] = u"type_num,[bar_id]";
constexpr char16_t kN415[] = u"GET.TOOLBAR";
constexpr char16_t kH177[] = u"type_num,[window_text]";
constexpr char16_t kN416[] = u"GET.WINDOW";
constexpr char16_t kN417[] = u"GET.WORKBOOK";
constexpr char16_t kH178[] = u"type_num";
constexpr char16_t kN418[] = u"GET.WORKSPACE";
constexpr char16_t kH179[] = u"pivot_table,name";
constexpr char16_t kN419[] = u"GETPIVOTDATA";
constexpr char16_t kH180[] = u"target_cell,target_value,variable_cell";
constexpr char16_t kN420[] = u"GOAL.SEEK";
constexpr char16_t kN421[] = u"GOAL.SEEK?";
constexpr char16_t kN422[] = u"GOTO";
constexpr char16_t kH181[] = u"[x_major],[x_minor],[y_major],[y_minor],[z_major],[z_minor],[2D_effect]";
constexpr char16_t kN423[] = u"GRIDLINES";
constexpr char16_t kN424[] = u"GRIDLINES?";
constexpr char16_t kN425[] = u"GROUP";
constexpr char16_t kH182[] = u"known_y's,[known_x's],[new_x's],[const]";
constexpr char16_t kN426[] = u"GROWTH";
constexpr char16_t kH183[] = u"[cancel_close]";
constexpr char16_t kN427[] = u"HALT";
constexpr char16_t kN428[] = u"HARMEAN";
constexpr char16_t kH184[] = u"[help_ref]";
constexpr char16_t kN429[] = u"HELP";
constexpr char16_t kN430[] = u"HEX2BIN";
constexpr char16_t kN431[] = u"HEX2DEC";
constexpr char16_t kN432[] = u"HEX2OCT";
constexpr char16_t kN433[] = u"HIDE";
constexpr char16_t kN434[] = u"HIDE.DIALOG";
constexpr char16_t kH185[] = u"[object_id],[hide_logical]";
constexpr char16_t kN435[] = u"HIDE.OBJECT";
constexpr char16_t kH186[] = u"[num_columns]";
constexpr char16_t kN436[] = u"HLINE";
constexpr char16_t kH187[] = u"lookup_value,table_range,row_index_num,[range_lookup]";
constexpr char16_t kN437[] = u"HLOOKUP";
constexpr char16_t kN438[] = u"HOUR";
constexpr char16_t kH188[] = u"[num_windows]";
constexpr char16_t kN439[] = u"HPAGE";
constexpr char16_t kH189[] = u"position,[col_logical]";
constexpr char16_t kN440[] = u"HSCROLL";
constexpr char16_t kH190[] = u"link_location,[friendly_name]";
constexpr char16_t kN441[] = u"HYPERLINK";
constexpr char16_t kH191[] = u"sample_s,number_sample,population_s,number_pop";
constexpr char16_t kN442[] = u"HYPGEOMDIST";
constexpr char16_t kH192[] = u"logical_test,[value_if_true],[value_if_false]";
constexpr char16_t kN443[] = u"IF";
constexpr char16_t kH193[] = u"value,value_if_error";
constexpr char16_t kN444[] = u"IFERROR";
constexpr char16_t kH194[] = u"inumber";
constexpr char16_t kN445[] = u"IMABS";
constexpr char16_t kN446[] = u"IMAGINARY";
constexpr char16_t kN447[] = u"IMARGUMENT";
constexpr char16_t kN448[] = u"IMCONJUGATE";
constexpr char16_t kN449[] = u"IMCOS";
constexpr char16_t kH195[] = u"inumber1,inumber2";
constexpr char16_t kN450[] = u"IMDIV";
constexpr char16_t kN451[] = u"IMEXP";
constexpr char16_t kN452[] = u"IMLN";
constexpr char16_t kN453[] = u"IMLOG10";
constexpr char16_t kN454[] = u"IMLOG2";
constexpr char16_t kH196[] = u"inumber,number";
constexpr char16_t kN455[] = u"IMPOWER";
constexpr char16_t kH197[] = u"inumber1,[inumber2,...]";
constexpr char16_t kN456[] = u"IMPRODUCT";
constexpr char16_t kN457[] = u"IMREAL";
constexpr char16_t kN458[] = u"IMSIN";
constexpr char16_t kN459[] = u"IMSQRT";
constexpr char16_t kN460[] = u"IMSUB";
constexpr char16_t kN461[] = u"IMSUM";
constexpr char16_t kH198[] = u"reference,[row_num],[column_num],[area_num]";
constexpr char16_t kN462[] = u"INDEX";
constexpr char16_t kH199[] = u"ref_text,[a1]";
constexpr char16_t kN463[] = u"INDIRECT";
constexpr char16_t kH200[] = u"type_text";
constexpr char16_t kN464[] = u"INFO";
constexpr char16_t kH201[] = u"app_text,topic_text";
constexpr char16_t kN465[] = u"INITIATE";
constexpr char16_t kH202[] = u"message_text,[type_num],[title_text],[default],[x_pos],[y_pos],[help_ref]";
constexpr char16_t kN466[] = u"INPUT";
constexpr char16_t kN467[] = u"INSERT";
constexpr char16_t kN468[] = u"INSERT.OBJECT";
constexpr char16_t kN469[] = u"INSERT.OBJECT?";
constexpr char16_t kH203[] = u"[file_name],[filter_number]";
constexpr char16_t kN470[] = u"INSERT.PICTURE";
constexpr char16_t kN471[] = u"INSERT.PICTURE?";
constexpr char16_t kH204[] = u"[chart],[y_primary],[x_primary],[y_secondary],[x_secondary]";
constexpr char16_t kN472[] = u"INSERT.TITLE";
constexpr char16_t kN473[] = u"INSERT?";
constexpr char16_t kN474[] = u"INT";
constexpr char16_t kH205[] = u"known_y's,known_x's";
constexpr char16_t kN475[] = u"INTERCEPT";
constexpr char16_t kH206[] = u"settlement,maturity,investment,redemption,[basis]";
constexpr char16_t kN476[] = u"INTRATE";
constexpr char16_t kH207[] = u"rate,per,nper,pv,[fv],[type]";
constexpr char16_t kN477[] = u"IPMT";
constexpr char16_t kH208[] = u"values,[guess]";
constexpr char16_t kN478[] = u"IRR";
constexpr char16_t kH209[] = u"value";
constexpr char16_t kN479[] = u"ISBLANK";
constexpr char16_t kN480[] = u"ISERR";
constexpr char16_t kN481[] = u"ISERROR";
constexpr char16_t kN482[] = u"ISEVEN";
constexpr char16_t kN483[] = u"ISLOGICAL";
constexpr char16_t kN484[] = u"ISNA";
constexpr char16_t kN485[] = u"ISNONTEXT";
constexpr char16_t kN486[] = u"ISNUMBER";
constexpr char16_t kN487[] = u"ISODD";
constexpr char16_t kH210[] = u"rate,per,nper,pv";
constexpr char16_t kN488[] = u"ISPMT";
constexpr char16_t kN489[] = u"ISREF";
constexpr char16_t kN490[] = u"ISTEXT";
constexpr char16_t kN491[] = u"ISTHAIDIGIT";
constexpr char16_t kN492[] = u"JUSTIFY";
constexpr char16_t kN493[] = u"KURT";
constexpr char16_t kH211[] = u"[accel_text],[accel_text2],[3d_shading]";
constexpr char16_t kN494[] = u"LABEL.PROPERTIES";
constexpr char16_t kN495[] = u"LABEL.PROPERTIES?";
constexpr char16_t kH212[] = u"array,k";
constexpr char16_t kN496[] = u"LARGE";
constexpr char16_t kN497[] = u"LAST.ERROR";
constexpr char16_t kN498[] = u"LCM";
constexpr char16_t kH213[] = u"text,[num_chars]";
constexpr char16_t kN499[] = u"LEFT";
constexpr char16_t kH214[] = u"text,[num_bytes]";
constexpr char16_t kN500[] = u"LEFTB";
constexpr char16_t kN501[] = u"LEGEND";
constexpr char16_t kN502[] = u"LEN";
constexpr char16_t kN503[] = u"LENB";
constexpr char16_t kN504[] = u"LINE.PRINT";
constexpr char16_t kH215[] = u"known_y's,[known_x's],[const],[stats]";
constexpr char16_t kN505[] = u"LINEST";
constexpr char16_t kN506[] = u"LINK.COMBO";
constexpr char16_t kN507[] = u"LINK.FORMAT";
constexpr char16_t kH216[] = u"[document_text],[type_num]";
constexpr char16_t kN508[] = u"LINKS";
constexpr char16_t kN509[] = u"LIST.NAMES";
constexpr char16_t kH217[] = u"[range],[link],[drop_size],[multi_select],[3d_shading]";
constexpr char16_t kN510[] = u"LISTBOX.PROPERTIES";
constexpr char16_t kN511[] = u"LISTBOX.PROPERTIES?";
constexpr char16_t kN512[] = u"LN";
constexpr char16_t kH218[] = u"number,[base]";
constexpr char16_t kN513[] = u"LOG";
constexpr char16_t kN514[] = u"LOG10";
constexpr char16_t kN515[] = u"LOGEST";
constexpr char16_t kH219[] = u"probability,mean,standard_dev";
constexpr char16_t kN516[] = u"LOGINV";
constexpr char16_t kH220[] = u"x,mean,standard_dev";
constexpr char16_t kN517[] = u"LOGNORMDIST";
constexpr char16_t kH221[] = u"lookup_value,lookup_range,[result_range]";
constexpr char16_t kN518[] = u"LOOKUP";
constexpr char16_t kN519[] = u"LOWER";
constexpr char16_t kN520[] = u"MACRO.OPTIONS";
constexpr char16_t kN521[] = u"MAIL.ADD.MAILER";
constexpr char16_t kN522[] = u"MAIL.DELETE.MAILER";
constexpr char16_t kN523[] = u"MAIL.EDIT.MAILER";
constexpr char16_t kN524[] = u"MAIL.EDIT.MAILER?";
constexpr char16_t kN525[] = u"MAIL.FORWARD";
constexpr char16_t kN526[] = u"MAIL.LOGOFF";
constexpr char16_t kN527[] = u"MAIL.LOGON";
constexpr char16_t kN528[] = u"MAIL.LOGON?";
constexpr char16_t kN529[] = u"MAIL.NEXT.LETTER";
constexpr char16_t kN530[] = u"MAIL.REPLY";
constexpr char16_t kN531[] = u"MAIL.REPLY.ALL";
constexpr char16_t kN532[] = u"MAIL.SEND.MAILER";
constexpr char16_t kN533[] = u"MAIN.CHART";
constexpr char16_t kN534[] = u"MAIN.CHART.TYPE";
constexpr char16_t kN535[] = u"MAIN.CHART?";
constexpr char16_t kH222[] = u"lookup_value,lookup_range,[match_type]";
constexpr char16_t kN536[] = u"MATCH";
constexpr char16_t kN537[] = u"MAX";
constexpr char16_t kN538[] = u"MAXA";
constexpr char16_t kN539[] = u"MDETERM";
constexpr char16_t kN540[] = u"MDURATION";
constexpr char16_t kN541[] = u"MEDIAN";
constexpr char16_t kN542[] = u"MENU.EDITOR";
constexpr char16_t kN543[] = u"MERGE.STYLES";
constexpr char16_t kH223[] = u"logical,[text]";
constexpr char16_t kN544[] = u"MESSAGE";
constexpr char16_t kH224[] = u"text,start_num,num_chars";
constexpr char16_t kN545[] = u"MID";
constexpr char16_t kH225[] = u"text,start_num,num_bytes";
constexpr char16_t kN546[] = u"MIDB";
constexpr char16_t kN547[] = u"MIN";
constexpr char16_t kN548[] = u"MINA";
constexpr char16_t kN549[] = u"MINUTE";
constexpr char16_t kN550[] = u"MINVERSE";
constexpr char16_t kH226[] = u"values,finance_rate,reinvest_rate";
constexpr char16_t kN551[] = u"MIRR";
constexpr char16_t kN552[] = u"MMULT";
constexpr char16_t kH227[] = u"number,divisor";
constexpr char16_t kN553[] = u"MOD";
constexpr char16_t kN554[] = u"MODE";
constexpr char16_t kN555[] = u"MONTH";
constexpr char16_t kN556[] = u"MOVE";
constexpr char16_t kN557[] = u"MOVE.TOOL";
constexpr char16_t kN558[] = u"MOVE?";
constexpr char16_t kH228[] = u"command,[movie_id],[from_num],[to_num]";
constexpr char16_t kN559[] = u"MOVIE.COMMAND";
constexpr char16_t kH229[] = u"number,multiple";
constexpr char16_t kN560[] = u"MROUND";
constexpr char16_t kN561[] = u"MULTINOMIAL";
constexpr char16_t kN562[] = u"N";
constexpr char16_t kN563[] = u"NA";
constexpr char16_t kH230[] = u"[document_text],[type_num],[match_text]";
constexpr char16_t kN564[] = u"NAMES";
constexpr char16_t kH231[] = u"number_f,number_s,probability_s";
constexpr char16_t kN565[] = u"NEGBINOMDIST";
constexpr char16_t kH232[] = u"start_date,end_date,[holidays]";
constexpr char16_t kN566[] = u"NETWORKDAYS";
constexpr char16_t kH233[] = u"[type_num],[xy_series],[add_logical]";
constexpr char16_t kN567[] = u"NEW";
constexpr char16_t kN568[] = u"NEW.WINDOW";
constexpr char16_t kN569[] = u"NEW?";
constexpr char16_t kN570[] = u"NEXT";
constexpr char16_t kH234[] = u"effect_rate,npery";
constexpr char16_t kN571[] = u"NOMINAL";
constexpr char16_t kH235[] = u"x,mean,standard_dev,cumulative";
constexpr char16_t kN572[] = u"NORMDIST";
constexpr char16_t kN573[] = u"NORMINV";
constexpr char16_t kH236[] = u"z";
constexpr char16_t kN574[] = u"NORMSDIST";
constexpr char16_t kH237[] = u"probability";
constexpr char16_t kN575[] = u"NORMSINV";
constexpr char16_t kH238[] = u"logical";
constexpr char16_t kN576[] = u"NOT";
constexpr char16_t kH239[] = u"[add_text],[cell_ref],[start_char],[num_chars]";
constexpr char16_t kN577[] = u"NOTE";
constexpr char16_t kN578[] = u"NOTE?";
constexpr char16_t kN579[] = u"NOW";
constexpr char16_t kH240[] = u"rate,pmt,pv,[fv],[type]";
constexpr char16_t kN580[] = u"NPER";
constexpr char16_t kH241[] = u"rate,value1,[value2,...]";
constexpr char16_t kN581[] = u"NPV";
constexpr char16_t kH242[] = u"value,type";
constexpr char16_t kN582[] = u"NUMBERSTRING";
constexpr char16_t kH243[] = u"[placement_type],[print_object]";
constexpr char16_t kN583[] = u"OBJECT.PROPERTIES";
constexpr char16_t kN584[] = u"OBJECT.PROPERTIES?";
constexpr char16_t kN585[] = u"OBJECT.PROTECTION";
constexpr char16_t kN586[] = u"OBJECT.PROTECTION?";
constexpr char16_t kN587[] = u"OCT2BIN";
constexpr char16_t kN588[] = u"OCT2DEC";
constexpr char16_t kN589[] = u"OCT2HEX";
constexpr char16_t kN590[] = u"ODD";
constexpr char16_t kH244[] = u"settlement,maturity,issue,first_coupon,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kN591[] = u"ODDFPRICE";
constexpr char16_t kH245[] = u"settlement,maturity,issue,first_coupon,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kN592[] = u"ODDFYIELD";
constexpr char16_t kH246[] = u"settlement,maturity,last_interest,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kN593[] = u"ODDLPRICE";
constexpr char16_t kH247[] = u"settlement,maturity,last_interest,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kN594[] = u"ODDLYIELD";
constexpr char16_t kH248[] = u"reference,rows,cols,[height],[width]";
constexpr char16_t kN595[] = u"OFFSET";
constexpr char16_t kN596[] = u"ON.DATA";
constexpr char16_t kH249[] = u"[sheet_text],[macro_text]";
constexpr char16_t kN597[] = u"ON.DOUBLECLICK";
constexpr char16_t kN598[] = u"ON.ENTRY";
constexpr char16_t kN599[] = u"ON.KEY";
constexpr char16_t kN600[] = u"ON.RECALC";
constexpr char16_t kH250[] = u"[sheet_text],[macro_text],[activate_logical]";
constexpr char16_t kN601[] = u"ON.SHEET";
constexpr char16_t kN602[] = u"ON.TIME";
constexpr char16_t kN603[] = u"ON.WINDOW";
constexpr char16_t kH251[] = u"file_text,[update_links],[read_only],[format],[prot_pwd],[write_res_pwd],[ignore_rorec],[file_origin],[custom_delimit],[add_logical],[editable],[file_access],[notify_logical],[converter]";
constexpr char16_t kN604[] = u"OPEN";
constexpr char16_t kH252[] = u"[file_filter],[button_text],[title],[filter_index]";
constexpr char16_t kN605[] = u"OPEN.DIALOG";
constexpr char16_t kN606[] = u"OPEN.LINKS";
constexpr char16_t kN607[] = u"OPEN.LINKS?";
constexpr char16_t kN608[] = u"OPEN.MAIL";
constexpr char16_t kN609[] = u"OPEN.MAIL?";
constexpr char16_t kN610[] = u"OPEN.TEXT";
constexpr char16_t kN611[] = u"OPEN?";
constexpr char16_t kH253[] = u"[type_num],[iter],[max_num],[max_change],[update],[precision],[date_1904],[calc_save],[save_values]";
constexpr char16_t kN612[] = u"OPTIONS.CALCULATION";
constexpr char16_t kN613[] = u"OPTIONS.CALCULATION?";
constexpr char16_t kN614[] = u"OPTIONS.CHART";
constexpr char16_t kN615[] = u"OPTIONS.CHART?";
constexpr char16_t kH254[] = u"[incell_edit],[drag_drop],[alert],[entermove],[fixed],[decimals],[copy_objects],[update_links],[move_direction],[autocomplete],[animations]";
constexpr char16_t kN616[] = u"OPTIONS.EDIT";
constexpr char16_t kN617[] = u"OPTIONS.EDIT?";
constexpr char16_t kH255[] = u"[R1C1_mode],[dde_on],[sum_info],[tips],[recent_files],[old_menus],[user_info],[font_name],[font_size],[default_location],[alternate_location],[sheet_num],[enable_under]";
constexpr char16_t kN618[] = u"OPTIONS.GENERAL";
constexpr char16_t kN619[] = u"OPTIONS.GENERAL?";
constexpr char16_t kN620[] = u"OPTIONS.LISTS.ADD";
constexpr char16_t kN621[] = u"OPTIONS.LISTS.ADD?";
constexpr char16_t kN622[] = u"OPTIONS.LISTS.DELETE";
constexpr char16_t kH256[] = u"[list_num]";
constexpr char16_t kN623[] = u"OPTIONS.LISTS.GET";
constexpr char16_t kN624[] = u"OPTIONS.TRANSITION";
constexpr char16_t kN625[] = u"OPTIONS.TRANSITION?";
constexpr char16_t kH257[] = u"[formula],[status],[notes],[show_info],[object_num],[page_breaks],[formulas],[gridlines],[color_num],[headings],[outline],[zeros],[hor_scroll],[vert_scroll],[sheet_tabs]";
constexpr char16_t kN626[] = u"OPTIONS.VIEW";
constexpr char16_t kN627[] = u"OPTIONS.VIEW?";
constexpr char16_t kN628[] = u"OR";
constexpr char16_t kN629[] = u"OUTLINE";
constexpr char16_t kN630[] = u"OUTLINE?";
constexpr char16_t kN631[] = u"OVERLAY";
constexpr char16_t kH258[] = u"[head],[foot],[left],[right],[top],[bot],[hdng],[grid],[h_cntr],[v_cntr],[orient],[paper_size],[scale],[pg_num],[pg_order],[bw_cells],[quality],[head_margin],[foot_margin],[notes],[draft]";
constexpr char16_t kN632[] = u"PAGE.SETUP";
constexpr char16_t kN633[] = u"PAGE.SETUP?";
constexpr char16_t kN634[] = u"PARSE";
constexpr char16_t kN635[] = u"PARSE?";
constexpr char16_t kH259[] = u"[to_reference]";
constexpr char16_t kN636[] = u"PASTE";
constexpr char16_t kN637[] = u"PASTE.LINK";
constexpr char16_t kN638[] = u"PASTE.PICTURE";
constexpr char16_t kN639[] = u"PASTE.PICTURE.LINK";
constexpr char16_t kH260[] = u"[paste_num],[operation_num],[skip_blanks],[transpose]";
constexpr char16_t kN640[] = u"PASTE.SPECIAL";
constexpr char16_t kN641[] = u"PASTE.SPECIAL?";
constexpr char16_t kN642[] = u"PASTE.TOOL";
constexpr char16_t kH261[] = u"[apattern],[afore],[aback]";
constexpr char16_t kN643[] = u"PATTERNS";
constexpr char16_t kN644[] = u"PATTERNS?";
constexpr char16_t kH262[] = u"[no_tool]";
constexpr char16_t kN645[] = u"PAUSE";
constexpr char16_t kN646[] = u"PEARSON";
constexpr char16_t kN647[] = u"PERCENTILE";
constexpr char16_t kH263[] = u"array,x,[significance]";
constexpr char16_t kN648[] = u"PERCENTRANK";
constexpr char16_t kN649[] = u"PERMUT";
constexpr char16_t kN650[] = u"PHONETIC";
constexpr char16_t kN651[] = u"PI";
constexpr char16_t kH264[] = u"name_text,[pivot_table_name],[new_name],[position],[function],[calculation],[base_field],[base_item],[format_text]";
constexpr char16_t kN652[] = u"PIVOT.ADD.DATA";
constexpr char16_t kN653[] = u"PIVOT.ADD.FIELDS";
constexpr char16_t kN654[] = u"PIVOT.FIELD";
constexpr char16_t kN655[] = u"PIVOT.FIELD.GROUP";
constexpr char16_t kN656[] = u"PIVOT.FIELD.GROUP?";
constexpr char16_t kN657[] = u"PIVOT.FIELD.PROPERTIES";
constexpr char16_t kN658[] = u"PIVOT.FIELD.PROPERTIES?";
constexpr char16_t kN659[] = u"PIVOT.FIELD.UNGROUP";
constexpr char16_t kN660[] = u"PIVOT.ITEM";
constexpr char16_t kN661[] = u"PIVOT.ITEM.PROPERTIES";
constexpr char16_t kN662[] = u"PIVOT.REFRESH";
constexpr char16_t kN663[] = u"PIVOT.SHOW.PAGES";
constexpr char16_t kN664[] = u"PIVOT.TABLE.WIZARD";
constexpr char16_t kN665[] = u"PIVOT.TABLE.WIZARD?";
constexpr char16_t kN666[] = u"PLACEMENT";
constexpr char16_t kN667[] = u"PLACEMENT?";
constexpr char16_t kH265[] = u"rate,nper,pv,[fv],[type]";
constexpr char16_t kN668[] = u"PMT";
constexpr char16_t kH266[] = u"x,mean,cumulative";
constexpr char16_t kN669[] = u"POISSON";
constexpr char16_t kH267[] = u"channel_num,item_text,data_ref";
constexpr char16_t kN670[] = u"POKE";
constexpr char16_t kH268[] = u"number,power";
constexpr char16_t kN671[] = u"POWER";
constexpr char16_t kN672[] = u"PPMT";
constexpr char16_t kN673[] = u"PRECISION";
constexpr char16_t kN674[] = u"PREFERRED";
constexpr char16_t kH269[] = u"bar_id,position,[down]";
constexpr char16_t kN675[] = u"PRESS.TOOL";
constexpr char16_t kH270[] = u"settlement,maturity,rate,yld,redemption,frequency,[basis]";
constexpr char16_t kN676[] = u"PRICE";
constexpr char16_t kH271[] = u"settlement,maturity,discount,redemption,[basis]";
constexpr char16_t kN677[] = u"PRICEDISC";
constexpr char16_t kH272[] = u"settlement,maturity,issue,rate,yld,[basis]";
constexpr char16_t kN678[] = u"PRICEMAT";
constexpr char16_t kN679[] = u"PRINT";
constexpr char16_t kN680[] = u"PRINT.PREVIEW";
constexpr char16_t kN681[] = u"PRINT?";
constexpr char16_t kN682[] = u"PRINTER.SETUP";
constexpr char16_t kN683[] = u"PRINTER.SETUP?";
constexpr char16_t kH273[] = u"x_range,prob_range,lower_limit,[upper_limit]";
constexpr char16_t kN684[] = u"PROB";
constexpr char16_t kN685[] = u"PRODUCT";
constexpr char16_t kN686[] = u"PROMOTE";
constexpr char16_t kN687[] = u"PROMOTE?";
constexpr char16_t kN688[] = u"PROPER";
constexpr char16_t kH274[] = u"[contents],[windows],[password],[objects],[scenarios]";
constexpr char16_t kN689[] = u"PROTECT.DOCUMENT";
constexpr char16_t kN690[] = u"PROTECT.DOCUMENT?";
constexpr char16_t kN691[] = u"PUSHBUTTON.PROPERTIES";
constexpr char16_t kN692[] = u"PUSHBUTTON.PROPERTIES?";
constexpr char16_t kH275[] = u"rate,nper,pmt,[fv],[type]";
constexpr char16_t kN693[] = u"PV";
constexpr char16_t kH276[] = u"array,quart";
constexpr char16_t kN694[] = u"QUARTILE";
constexpr char16_t kN695[] = u"QUIT";
constexpr char16_t kH277[] = u"numerator,denominator";
constexpr char16_t kN696[] = u"QUOTIENT";
constexpr char16_t kN697[] = u"RADIANS";
constexpr char16_t kN698[] = u"RAND";
constexpr char16_t kH278[] = u"bottom,top";
constexpr char16_t kN699[] = u"RANDBETWEEN";
constexpr char16_t kH279[] = u"number,reference,[order]";
constexpr char16_t kN700[] = u"RANK";
constexpr char16_t kH280[] = u"nper,pmt,pv,[fv],[type],[guess]";
constexpr char16_t kN701[] = u"RATE";
constexpr char16_t kH281[] = u"settlement,maturity,investment,discount,[basis]";
constexpr char16_t kN702[] = u"RECEIVED";
constexpr char16_t kH282[] = u"reference,[a1]";
constexpr char16_t kN703[] = u"REFTEXT";
constexpr char16_t kH283[] = u"module_text,[procedure],[type_text],[function_text],[argument_text],[macro_type],[category],[shortcut_text],[help_topic],[function_help],[argument_help1,...]";
constexpr char16_t kN704[] = u"REGISTER";
constexpr char16_t kH284[] = u"module_text,procedure,[type_text]";
constexpr char16_t kN705[] = u"REGISTER.ID";
constexpr char16_t kH285[] = u"reference,rel_to_ref";
constexpr char16_t kN706[] = u"RELREF";
constexpr char16_t kN707[] = u"REMOVE.LIST.ITEM";
constexpr char16_t kN708[] = u"REMOVE.PAGE.BREAK";
constexpr char16_t kH286[] = u"bar_num,menu,command,name_text,[subcommand]";
constexpr char16_t kN709[] = u"RENAME.COMMAND";
constexpr char16_t kH287[] = u"[new_name]";
constexpr char16_t kN710[] = u"RENAME.OBJECT";
constexpr char16_t kH288[] = u"old_text,start_num,num_chars,new_text";
constexpr char16_t kN711[] = u"REPLACE";
constexpr char16_t kN712[] = u"REPLACE.FONT";
constexpr char16_t kH289[] = u"old_text,start_num,num_bytes,new_text";
constexpr char16_t kN713[] = u"REPLACEB";
constexpr char16_t kH290[] = u"text,number_times";
constexpr char16_t kN714[] = u"REPT";
constexpr char16_t kH291[] = u"channel_num,item_text";
constexpr char16_t kN715[] = u"REQUEST";
constexpr char16_t kN716[] = u"RESET.TOOL";
constexpr char16_t kN717[] = u"RESET.TOOLBAR";
constexpr char16_t kH292[] = u"[level_num]";
constexpr char16_t kN718[] = u"RESTART";
constexpr char16_t kN719[] = u"RESULT";
constexpr char16_t kN720[] = u"RESUME";
constexpr char16_t kH293[] = u"[value]";
constexpr char16_t kN721[] = u"RETURN";
constexpr char16_t kN722[] = u"RIGHT";
constexpr char16_t kN723[] = u"RIGHTB";
constexpr char16_t kH294[] = u"number,[form]";
constexpr char16_t kN724[] = u"ROMAN";
constexpr char16_t kH295[] = u"number,[num_digits]";
constexpr char16_t kN725[] = u"ROUND";
constexpr char16_t kN726[] = u"ROUNDBAHTDOWN";
constexpr char16_t kN727[] = u"ROUNDBAHTUP";
constexpr char16_t kN728[] = u"ROUNDDOWN";
constexpr char16_t kN729[] = u"ROUNDUP";
constexpr char16_t kN730[] = u"ROUTE.DOCUMENT";
constexpr char16_t kN731[] = u"ROUTING.SLIP";
constexpr char16_t kN732[] = u"ROUTING.SLIP?";
constexpr char16_t kN733[] = u"ROW";
constexpr char16_t kH296[] = u"[height_num],[reference],[standard_height],[type_num]";
constexpr char16_t kN734[] = u"ROW.HEIGHT";
constexpr char16_t kN735[] = u"ROW.HEIGHT?";
constexpr char16_t kN736[] = u"ROWS";
constexpr char16_t kN737[] = u"RSQ";
constexpr char16_t kH297[] = u"progID,server,topic1,[topic2,...]";
constexpr char16_t kN738[] = u"RTD";
constexpr char16_t kN739[] = u"RUN";
constexpr char16_t kN740[] = u"RUN?";
constexpr char16_t kN741[] = u"SAVE";
constexpr char16_t kH298[] = u"[document_text],[type_num],[prot_pwd],[backup],[write_res_pwd],[read_only_rec]";
constexpr char16_t kN742[] = u"SAVE.AS";
constexpr char16_t kN743[] = u"SAVE.AS?";
constexpr char16_t kH299[] = u"[document_text]";
constexpr char16_t kN744[] = u"SAVE.COPY.AS";
constexpr char16_t kH300[] = u"[init_filename],[title],[button_text],[file_filter],[filter_index]";
constexpr char16_t kN745[] = u"SAVE.DIALOG";
constexpr char16_t kH301[] = u"[bar_id],[filename]";
constexpr char16_t kN746[] = u"SAVE.TOOLBAR";
constexpr char16_t kN747[] = u"SAVE.WORKBOOK";
constexpr char16_t kN748[] = u"SAVE.WORKBOOK?";
constexpr char16_t kN749[] = u"SAVE.WORKSPACE";
constexpr char16_t kN750[] = u"SAVE.WORKSPACE?";
constexpr char16_t kH302[] = u"[min_num],[max_num],[major],[minor],[cross],[logarithmic],[reverse],[max]";
constexpr char16_t kN751[] = u"SCALE";
constexpr char16_t kN752[] = u"SCALE?";
constexpr char16_t kN753[] = u"SCENARIO.ADD";
constexpr char16_t kN754[] = u"SCENARIO.CELLS";
constexpr char16_t kN755[] = u"SCENARIO.CELLS?";
constexpr char16_t kN756[] = u"SCENARIO.DELETE";
constexpr char16_t kN757[] = u"SCENARIO.EDIT";
constexpr char16_t kN758[] = u"SCENARIO.EDIT?";
constexpr char16_t kH303[] = u"type_num,[scenario_name]";
constexpr char16_t kN759[] = u"SCENARIO.GET";
constexpr char16_t kN760[] = u"SCENARIO.MERGE";
constexpr char16_t kN761[] = u"SCENARIO.MERGE?";
constexpr char16_t kN762[] = u"SCENARIO.SHOW";
constexpr char16_t kN763[] = u"SCENARIO.SHOW.NEXT";
constexpr char16_t kN764[] = u"SCENARIO.SUMMARY";
constexpr char16_t kN765[] = u"SCENARIO.SUMMARY?";
constexpr char16_t kH304[] = u"[value],[min],[max],[inc],[page],[link],[3d_shading]";
constexpr char16_t kN766[] = u"SCROLLBAR.PROPERTIES";
constexpr char16_t kN767[] = u"SCROLLBAR.PROPERTIES?";
constexpr char16_t kN768[] = u"SEARCH";
constexpr char16_t kN769[] = u"SEARCHB";
constexpr char16_t kN770[] = u"SECOND";
constexpr char16_t kH305[] = u"[selection],[active_cell]";
constexpr char16_t kN771[] = u"SELECT";
constexpr char16_t kN772[] = u"SELECT.ALL";
constexpr char16_t kN773[] = u"SELECT.CHART";
constexpr char16_t kH306[] = u"direction_num";
constexpr char16_t kN774[] = u"SELECT.END";
constexpr char16_t kN775[] = u"SELECT.LAST.CELL";
constexpr char16_t kN776[] = u"SELECT.LIST.ITEM";
constexpr char16_t kN777[] = u"SELECT.PLOT.AREA";
constexpr char16_t kN778[] = u"SELECT.SPECIAL";
constexpr char16_t kN779[] = u"SELECT.SPECIAL?";
constexpr char16_t kN780[] = u"SELECTION";
constexpr char16_t kH307[] = u"key_text,[wait_logical]";
constexpr char16_t kN781[] = u"SEND.KEYS";
constexpr char16_t kN782[] = u"SEND.MAIL";
constexpr char16_t kN783[] = u"SEND.MAIL?";
constexpr char16_t kN784[] = u"SEND.TO.BACK";
constexpr char16_t kN785[] = u"SERIES.AXES";
constexpr char16_t kN786[] = u"SERIES.ORDER";
constexpr char16_t kN787[] = u"SERIES.X";
constexpr char16_t kN788[] = u"SERIES.Y";
constexpr char16_t kH308[] = u"x,n,m,coefficients";
constexpr char16_t kN789[] = u"SERIESSUM";
constexpr char16_t kN790[] = u"SET.CONTROL.VALUE";
constexpr char16_t kN791[] = u"SET.CRITERIA";
constexpr char16_t kN792[] = u"SET.DATABASE";
constexpr char16_t kN793[] = u"SET.DIALOG.DEFAULT";
constexpr char16_t kN794[] = u"SET.DIALOG.FOCUS";
constexpr char16_t kN795[] = u"SET.EXTRACT";
constexpr char16_t kN796[] = u"SET.LIST.ITEM";
constexpr char16_t kH309[] = u"name_text,[value]";
constexpr char16_t kN797[] = u"SET.NAME";
constexpr char16_t kN798[] = u"SET.PAGE.BREAK";
constexpr char16_t kN799[] = u"SET.PREFERRED";
constexpr char16_t kN800[] = u"SET.PRINT.AREA";
constexpr char16_t kH310[] = u"[titles_for_cols_ref],[titles_for_rows_ref]";
constexpr char16_t kN801[] = u"SET.PRINT.TITLES";
constexpr char16_t kN802[] = u"SET.PRINT.TITLES?";
constexpr char16_t kN803[] = u"SET.UPDATE.STATUS";
constexpr char16_t kH311[] = u"reference,values";
constexpr char16_t kN804[] = u"SET.VALUE";
constexpr char16_t kN805[] = u"SHORT.MENUS";
constexpr char16_t kN806[] = u"SHOW.ACTIVE.CELL";
constexpr char16_t kN807[] = u"SHOW.BAR";
constexpr char16_t kN808[] = u"SHOW.CLIPBOARD";
constexpr char16_t kN809[] = u"SHOW.DETAIL";
constexpr char16_t kN810[] = u"SHOW.DIALOG";
constexpr char16_t kN811[] = u"SHOW.INFO";
constexpr char16_t kN812[] = u"SHOW.LEVELS";
constexpr char16_t kN813[] = u"SHOW.TOOLBAR";
constexpr char16_t kN814[] = u"SIGN";
constexpr char16_t kN815[] = u"SIN";
constexpr char16_t kN816[] = u"SINH";
constexpr char16_t kN817[] = u"SIZE";
constexpr char16_t kN818[] = u"SIZE?";
constexpr char16_t kN819[] = u"SKEW";
constexpr char16_t kH312[] = u"cost,salvage,life";
constexpr char16_t kN820[] = u"SLN";
constexpr char16_t kN821[] = u"SLOPE";
constexpr char16_t kN822[] = u"SMALL";
constexpr char16_t kH313[] = u"[orientation],[key1],[order1],[key2],[order2],[key3],[order3],[header],[custom],[case]";
constexpr char16_t kN823[] = u"SORT";
constexpr char16_t kN824[] = u"SORT?";
constexpr char16_t kN825[] = u"SOUND.NOTE";
constexpr char16_t kN826[] = u"SOUND.PLAY";
constexpr char16_t kN827[] = u"SPELLING";
constexpr char16_t kH314[] = u"word_text,[custom_dic],[ignore_uppercase]";
constexpr char16_t kN828[] = u"SPELLING.CHECK";
constexpr char16_t kN829[] = u"SPLIT";
constexpr char16_t kN830[] = u"SQRT";
constexpr char16_t kN831[] = u"SQRTPI";
constexpr char16_t kH315[] = u"[name_text],[size_num],[bold],[italic],[underline],[strike],[color],[outline],[shadow]";
constexpr char16_t kN832[] = u"STANDARD.FONT";
constexpr char16_t kH316[] = u"[standard_num]";
constexpr char16_t kN833[] = u"STANDARD.WIDTH";
constexpr char16_t kN834[] = u"STANDARDIZE";
constexpr char16_t kN835[] = u"STDEV";
constexpr char16_t kN836[] = u"STDEVA";
constexpr char16_t kN837[] = u"STDEVP";
constexpr char16_t kN838[] = u"STDEVPA";
constexpr char16_t kN839[] = u"STEP";
constexpr char16_t kN840[] = u"STEYX";
constexpr char16_t kN841[] = u"STYLE";
constexpr char16_t kN842[] = u"STYLE?";
constexpr char16_t kN843[] = u"SUBSCRIBE.TO";
constexpr char16_t kH317[] = u"text,old_text,new_text,[instance_num]";
constexpr char16_t kN844[] = u"SUBSTITUTE";
constexpr char16_t kH318[] = u"function_num,ref1,[ref2,...]";
constexpr char16_t kN845[] = u"SUBTOTAL";
constexpr char16_t kN846[] = u"SUBTOTAL.CREATE";
constexpr char16_t kN847[] = u"SUBTOTAL.CREATE?";
constexpr char16_t kN848[] = u"SUBTOTAL.REMOVE";
constexpr char16_t kN849[] = u"SUM";
constexpr char16_t kH319[] = u"range,criteria,[sum_range]";
constexpr char16_t kN850[] = u"SUMIF";
constexpr char16_t kH320[] = u"sum_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kN851[] = u"SUMIFS";
constexpr char16_t kH321[] = u"[title],[subject],[author],[keywords],[comments]";
constexpr char16_t kN852[] = u"SUMMARY.INFO";
constexpr char16_t kN853[] = u"SUMMARY.INFO?";
constexpr char16_t kH322[] = u"array1,[array2,...]";
constexpr char16_t kN854[] = u"SUMPRODUCT";
constexpr char16_t kN855[] = u"SUMSQ";
constexpr char16_t kH323[] = u"array_x,array_y";
constexpr char16_t kN856[] = u"SUMX2MY2";
constexpr char16_t kN857[] = u"SUMX2PY2";
constexpr char16_t kN858[] = u"SUMXMY2";
constexpr char16_t kH324[] = u"cost,salvage,life,per";
constexpr char16_t kN859[] = u"SYD";
constexpr char16_t kN860[] = u"T";
constexpr char16_t kN861[] = u"TAB.ORDER?";
constexpr char16_t kN862[] = u"TABLE";
constexpr char16_t kN863[] = u"TABLE?";
constexpr char16_t kN864[] = u"TAN";
constexpr char16_t kN865[] = u"TANH";
constexpr char16_t kH325[] = u"settlement,maturity,discount";
constexpr char16_t kN866[] = u"TBILLEQ";
constexpr char16_t kN867[] = u"TBILLPRICE";
constexpr char16_t kH326[] = u"settlement,maturity,pr";
constexpr char16_t kN868[] = u"TBILLYIELD";
constexpr char16_t kH327[] = u"x,deg_freedom,tails";
constexpr char16_t kN869[] = u"TDIST";
constexpr char16_t kH328[] = u"channel_num";
constexpr char16_t kN870[] = u"TERMINATE";
constexpr char16_t kH329[] = u"value,format_text";
constexpr char16_t kN871[] = u"TEXT";
constexpr char16_t kH330[] = u"add_text,[object_id],[start_num],[num_chars]";
constexpr char16_t kN872[] = u"TEXT.BOX";
constexpr char16_t kH331[] = u"[destination_ref],[data_type],[text_delim],[consecutive_delim],[tab],[semicolon],[comma],[space],[other],[other_char],[field_info]";
constexpr char16_t kN873[] = u"TEXT.TO.COLUMNS";
constexpr char16_t kH332[] = u"text,[a1]";
constexpr char16_t kN874[] = u"TEXTREF";
constexpr char16_t kN875[] = u"THAIDAYOFWEEK";
constexpr char16_t kN876[] = u"THAIDIGIT";
constexpr char16_t kN877[] = u"THAIMONTHOFYEAR";
constexpr char16_t kN878[] = u"THAINUMSOUND";
constexpr char16_t kN879[] = u"THAINUMSTRING";
constexpr char16_t kN880[] = u"THAISTRINGLENGTH";
constexpr char16_t kN881[] = u"THAIYEAR";
constexpr char16_t kH333[] = u"hour,minute,second";
constexpr char16_t kN882[] = u"TIME";
constexpr char16_t kH334[] = u"time_text";
constexpr char16_t kN883[] = u"TIMEVALUE";
constexpr char16_t kN884[] = u"TINV";
constexpr char16_t kN885[] = u"TODAY";
constexpr char16_t kN886[] = u"TRACER.CLEAR";
constexpr char16_t kN887[] = u"TRACER.DISPLAY";
constexpr char16_t kN888[] = u"TRACER.ERROR";
constexpr char16_t kN889[] = u"TRACER.NAVIGATE";
constexpr char16_t kN890[] = u"TRANSPOSE";
constexpr char16_t kN891[] = u"TREND";
constexpr char16_t kN892[] = u"TRIM";
constexpr char16_t kH335[] = u"array,percent";
constexpr char16_t kN893[] = u"TRIMMEAN";
constexpr char16_t kN894[] = u"TRUE";
constexpr char16_t kN895[] = u"TRUNC";
constexpr char16_t kH336[] = u"array1,array2,tails,type";
constexpr char16_t kN896[] = u"TTEST";
constexpr char16_t kN897[] = u"TYPE";
constexpr char16_t kN898[] = u"UNDO";
constexpr char16_t kN899[] = u"UNGROUP";
constexpr char16_t kH337[] = u"[window_text]";
constexpr char16_t kN900[] = u"UNHIDE";
constexpr char16_t kN901[] = u"UNLOCKED.NEXT";
constexpr char16_t kN902[] = u"UNLOCKED.PREV";
constexpr char16_t kH338[] = u"register_id";
constexpr char16_t kN903[] = u"UNREGISTER";
constexpr char16_t kN904[] = u"UPDATE.LINK";
constexpr char16_t kN905[] = u"UPPER";
constexpr char16_t kN906[] = u"USDOLLAR";
constexpr char16_t kN907[] = u"VALUE";
constexpr char16_t kN908[] = u"VAR";
constexpr char16_t kN909[] = u"VARA";
constexpr char16_t kN910[] = u"VARP";
constexpr char16_t kN911[] = u"VARPA";
constexpr char16_t kN912[] = u"VBA.INSERT.FILE";
constexpr char16_t kN913[] = u"VBA.MAKE.ADDIN";
constexpr char16_t kH339[] = u"cost,salvage,life,start_period,end_period,[factor],[no_switch]";
constexpr char16_t kN914[] = u"VDB";
constexpr char16_t kN915[] = u"VIEW.3D";
constexpr char16_t kN916[] = u"VIEW.3D?";
constexpr char16_t kN917[] = u"VIEW.DEFINE";
constexpr char16_t kN918[] = u"VIEW.DELETE";
constexpr char16_t kH340[] = u"type_num,[view_name]";
constexpr char16_t kN919[] = u"VIEW.GET";
constexpr char16_t kN920[] = u"VIEW.SHOW";
constexpr char16_t kN921[] = u"VIEW.SHOW?";
constexpr char16_t kH341[] = u"[num_rows]";
constexpr char16_t kN922[] = u"VLINE";
constexpr char16_t kH342[] = u"lookup_value,table_range,col_index_num,[range_lookup]";
constexpr char16_t kN923[] = u"VLOOKUP";
constexpr char16_t kN924[] = u"VOLATILE";
constexpr char16_t kN925[] = u"VPAGE";
constexpr char16_t kH343[] = u"position,[row_logical]";
constexpr char16_t kN926[] = u"VSCROLL";
constexpr char16_t kH344[] = u"[serial_number]";
constexpr char16_t kN927[] = u"WAIT";
constexpr char16_t kH345[] = u"serial_number,[return_type]";
constexpr char16_t kN928[] = u"WEEKDAY";
constexpr char16_t kN929[] = u"WEEKNUM";
constexpr char16_t kN930[] = u"WEIBULL";
constexpr char16_t kN931[] = u"WHILE";
constexpr char16_t kN932[] = u"WINDOW.MAXIMIZE";
constexpr char16_t kN933[] = u"WINDOW.MINIMIZE";
constexpr char16_t kN934[] = u"WINDOW.MOVE";
constexpr char16_t kN935[] = u"WINDOW.MOVE?";
constexpr char16_t kN936[] = u"WINDOW.RESTORE";
constexpr char16_t kN937[] = u"WINDOW.SIZE";
constexpr char16_t kN938[] = u"WINDOW.SIZE?";
constexpr char16_t kN939[] = u"WINDOW.TITLE";
constexpr char16_t kN940[] = u"WINDOWS";
constexpr char16_t kH346[] = u"sheet_name";
constexpr char16_t kN941[] = u"WORKBOOK.ACTIVATE";
constexpr char16_t kN942[] = u"WORKBOOK.ADD";
constexpr char16_t kN943[] = u"WORKBOOK.ADD?";
constexpr char16_t kN944[] = u"WORKBOOK.COPY";
constexpr char16_t kN945[] = u"WORKBOOK.COPY?";
constexpr char16_t kH347[] = u"[sheet_name]";
constexpr char16_t kN946[] = u"WORKBOOK.DELETE";
constexpr char16_t kH348[] = u"[sheet_text],[very_hidden]";
constexpr char16_t kN947[] = u"WORKBOOK.HIDE";
constexpr char16_t kN948[] = u"WORKBOOK.INSERT";
constexpr char16_t kN949[] = u"WORKBOOK.INSERT?";
constexpr char16_t kN950[] = u"WORKBOOK.MOVE";
constexpr char16_t kN951[] = u"WORKBOOK.MOVE?";
constexpr char16_t kH349[] = u"old_sheet_name,new_sheet_name";
constexpr char16_t kN952[] = u"WORKBOOK.NAME";
constexpr char16_t kH350[] = u"[old_sheet_name],[new_sheet_name]";
constexpr char16_t kN953[] = u"WORKBOOK.NAME?";
constexpr char16_t kN954[] = u"WORKBOOK.NEW";
constexpr char16_t kN955[] = u"WORKBOOK.NEW?";
constexpr char16_t kN956[] = u"WORKBOOK.NEXT";
constexpr char16_t kN957[] = u"WORKBOOK.OPTIONS";
constexpr char16_t kN958[] = u"WORKBOOK.PREV";
constexpr char16_t kN959[] = u"WORKBOOK.PROTECT";
constexpr char16_t kN960[] = u"WORKBOOK.PROTECT?";
constexpr char16_t kN961[] = u"WORKBOOK.SCROLL";
constexpr char16_t kN962[] = u"WORKBOOK.SELECT";
constexpr char16_t kN963[] = u"WORKBOOK.TAB.SPLIT";
constexpr char16_t kH351[] = u"[sheet_text]";
constexpr char16_t kN964[] = u"WORKBOOK.UNHIDE";
constexpr char16_t kN965[] = u"WORKBOOK.UNHIDE?";
constexpr char16_t kH352[] = u"start_date,days,[holidays]";
constexpr char16_t kN966[] = u"WORKDAY";
constexpr char16_t kN967[] = u"WORKGROUP";
constexpr char16_t kN968[] = u"WORKGROUP?";
constexpr char16_t kN969[] = u"WORKSPACE";
constexpr char16_t kH353[] = u"values,dates,[guess]";
constexpr char16_t kN970[] = u"XIRR";
constexpr char16_t kH354[] = u"rate,values,dates";
constexpr char16_t kN971[] = u"XNPV";
constexpr char16_t kN972[] = u"YEAR";
constexpr char16_t kH355[] = u"start_date,end_date,[basis]";
constexpr char16_t kN973[] = u"YEARFRAC";
constexpr char16_t kH356[] = u"settlement,maturity,rate,pr,redemption,frequency,[basis]";
constexpr char16_t kN974[] = u"YIELD";
constexpr char16_t kN975[] = u"YIELDDISC";
constexpr char16_t kH357[] = u"settlement,maturity,issue,rate,pr,[basis]";
constexpr char16_t kN976[] = u"YIELDMAT";
constexpr char16_t kH358[] = u"[magnification]";
constexpr char16_t kN977[] = u"ZOOM";
constexpr char16_t kH359[] = u"array,x,[sigma]";
constexpr char16_t kN978[] = u"ZTEST";
constexpr char16_t kN979[] = u"AGORA";
constexpr char16_t kN980[] = u"ANO";
constexpr char16_t kN981[] = u"ARRED";
constexpr char16_t kN982[] = u"ARRUMAR";
constexpr char16_t kN983[] = u"CONCATENAR";
constexpr char16_t kN984[] = u"CONT.N\u00DAM";
constexpr char16_t kN985[] = u"CONT.SE";
constexpr char16_t kN986[] = u"CONT.VALORES";
constexpr char16_t kN987[] = u"CORRESP";
constexpr char16_t kN988[] = u"DATA";
constexpr char16_t kN989[] = u"DIA";
constexpr char16_t kN990[] = u"DIREITA";
constexpr char16_t kN991[] = u"E";
constexpr char16_t kN992[] = u"ESQUERDA";
constexpr char16_t kN993[] = u"EXT.TEXTO";
constexpr char16_t kN994[] = u"FALSO";
constexpr char16_t kN995[] = u"HOJE";
constexpr char16_t kN996[] = u"MAI\u00DASCULA";
constexpr char16_t kN997[] = u"MIN\u00DASCULA";
constexpr char16_t kN998[] = u"M\u00C1XIMO";
constexpr char16_t kN999[] = u"M\u00C9DIA";
constexpr char16_t kN1000[] = u"M\u00CAS";
constexpr char16_t kN1001[] = u"M\u00CDNIMO";
constexpr char16_t kN1002[] = u"N\u00C3O";
constexpr char16_t kN1003[] = u"N\u00DAM.CARACT";
constexpr char16_t kN1004[] = u"OU";
constexpr char16_t kN1005[] = u"PROCH";
constexpr char16_t kN1006[] = u"PROCV";
constexpr char16_t kN1007[] = u"SE";
constexpr char16_t kN1008[] = u"SEERRO";
constexpr char16_t kN1009[] = u"SOMA";
constexpr char16_t kN1010[] = u"SOMASE";
constexpr char16_t kN1011[] = u"TEXTO";
constexpr char16_t kN1012[] = u"VALOR";
constexpr char16_t kN1013[] = u"VERDADEIRO";
constexpr char16_t kN1014[] = u"\u00CDNDICE";
constexpr char16_t kN1015[] = u"KDY\u017D";
constexpr char16_t kN1016[] = u"PO\u010CET";
constexpr char16_t kN1017[] = u"PR\u016EM\u011AR";
constexpr char16_t kN1018[] = u"SUMA";
constexpr char16_t kN1019[] = u"SVYHLEDAT";
constexpr char16_t kN1020[] = u"AFRUND";
constexpr char16_t kN1021[] = u"HVIS";
constexpr char16_t kN1022[] = u"LOPSLAG";
constexpr char16_t kN1023[] = u"MIDDEL";
constexpr char16_t kN1024[] = u"SORTER";
constexpr char16_t kN1025[] = u"AANTAL";
constexpr char16_t kN1026[] = u"AANTAL.ALS";
constexpr char16_t kN1027[] = u"AANTALARG";
constexpr char16_t kN1028[] = u"AFRONDEN";
constexpr char16_t kN1029[] = u"ALS";
constexpr char16_t kN1030[] = u"ALS.FOUT";
constexpr char16_t kN1031[] = u"DAG";
constexpr char16_t kN1032[] = u"DATUM";
constexpr char16_t kN1033[] = u"DEEL";
constexpr char16_t kN1034[] = u"EN";
constexpr char16_t kN1035[] = u"GEMIDDELDE";
constexpr char16_t kN1036[] = u"HOOFDLETTERS";
constexpr char16_t kN1037[] = u"HORIZ.ZOEKEN";
constexpr char16_t kN1038[] = u"JAAR";
constexpr char16_t kN1039[] = u"KLEINE.LETTERS";
constexpr char16_t kN1040[] = u"LENGTE";
constexpr char16_t kN1041[] = u"MAAND";
constexpr char16_t kN1042[] = u"NIET";
constexpr char16_t kN1043[] = u"NU";
constexpr char16_t kN1044[] = u"OF";
constexpr char16_t kN1045[] = u"ONWAAR";
constexpr char16_t kN1046[] = u"RECHTS";
constexpr char16_t kN1047[] = u"SOM";
constexpr char16_t kN1048[] = u"SOM.ALS";
constexpr char16_t kN1049[] = u"SPATIES.WISSEN";
constexpr char16_t kN1050[] = u"TEKST";
constexpr char16_t kN1051[] = u"TEKST.SAMENVOEGEN";
constexpr char16_t kN1052[] = u"VANDAAG";
constexpr char16_t kN1053[] = u"VERGELIJKEN";
constexpr char16_t kN1054[] = u"VERT.ZOEKEN";
constexpr char16_t kN1055[] = u"WAAR";
constexpr char16_t kN1056[] = u"WAARDE";
constexpr char16_t kN1057[] = u"JOS";
constexpr char16_t kN1058[] = u"KESKIARVO";
constexpr char16_t kN1059[] = u"LASKE";
constexpr char16_t kN1060[] = u"PHAKU";
constexpr char16_t kN1061[] = u"SUMMA";
constexpr char16_t kN1062[] = u"ADRESSE";
constexpr char16_t kN1063[] = u"ALEA";
constexpr char16_t kN1064[] = u"ANNEE";
constexpr char16_t kN1065[] = u"ARRONDI";
constexpr char16_t kN1066[] = u"ARRONDI.INF";
constexpr char16_t kN1067[] = u"ARRONDI.SUP";
constexpr char16_t kN1068[] = u"AUJOURDHUI";
constexpr char16_t kN1069[] = u"CAR";
constexpr char16_t kN1070[] = u"CELLULE";
constexpr char16_t kN1071[] = u"CHERCHE";
constexpr char16_t kN1072[] = u"CHOISIR";
constexpr char16_t kN1073[] = u"CNUM";
constexpr char16_t kN1074[] = u"COLONNE";
constexpr char16_t kN1075[] = u"COLONNES";
constexpr char16_t kN1076[] = u"CONCATENER";
constexpr char16_t kN1077[] = u"DATEVAL";
constexpr char16_t kN1078[] = u"DECALER";
constexpr char16_t kN1079[] = u"DEGRES";
constexpr char16_t kN1080[] = u"DROITE";
constexpr char16_t kN1081[] = u"ECARTYPE";
constexpr char16_t kN1082[] = u"ENT";
constexpr char16_t kN1083[] = u"EPURAGE";
constexpr char16_t kN1084[] = u"EQUIV";
constexpr char16_t kN1085[] = u"ESTERR";
constexpr char16_t kN1086[] = u"ESTERREUR";
constexpr char16_t kN1087[] = u"ESTNA";
constexpr char16_t kN1088[] = u"ESTNUM";
constexpr char16_t kN1089[] = u"ESTTEXTE";
constexpr char16_t kN1090[] = u"ESTVIDE";
constexpr char16_t kN1091[] = u"ET";
constexpr char16_t kN1092[] = u"FAUX";
constexpr char16_t kN1093[] = u"FREQUENCE";
constexpr char16_t kN1094[] = u"GAUCHE";
constexpr char16_t kN1095[] = u"GRANDE.VALEUR";
constexpr char16_t kN1096[] = u"HEURE";
constexpr char16_t kN1097[] = u"JOUR";
constexpr char16_t kN1098[] = u"JOURSEM";
constexpr char16_t kN1099[] = u"LIGNE";
constexpr char16_t kN1100[] = u"LIGNES";
constexpr char16_t kN1101[] = u"MAINTENANT";
constexpr char16_t kN1102[] = u"MAJUSCULE";
constexpr char16_t kN1103[] = u"MEDIANE";
constexpr char16_t kN1104[] = u"MINUSCULE";
constexpr char16_t kN1105[] = u"MOIS";
constexpr char16_t kN1106[] = u"MOYENNE";
constexpr char16_t kN1107[] = u"MOYENNE.SI";
constexpr char16_t kN1108[] = u"MOYENNE.SI.ENS";
constexpr char16_t kN1109[] = u"NB";
constexpr char16_t kN1110[] = u"NB.SI";
constexpr char16_t kN1111[] = u"NB.SI.ENS";
constexpr char16_t kN1112[] = u"NB.VIDE";
constexpr char16_t kN1113[] = u"NBCAR";
constexpr char16_t kN1114[] = u"NBVAL";
constexpr char16_t kN1115[] = u"NOMPROPRE";
constexpr char16_t kN1116[] = u"NON";
constexpr char16_t kN1117[] = u"PETITE.VALEUR";
constexpr char16_t kN1118[] = u"PLAFOND";
constexpr char16_t kN1119[] = u"PLANCHER";
constexpr char16_t kN1120[] = u"PRODUIT";
constexpr char16_t kN1121[] = u"PUISSANCE";
constexpr char16_t kN1122[] = u"RACINE";
constexpr char16_t kN1123[] = u"RANG";
constexpr char16_t kN1124[] = u"RECHERCHE";
constexpr char16_t kN1125[] = u"RECHERCHEH";
constexpr char16_t kN1126[] = u"RECHERCHEV";
constexpr char16_t kN1127[] = u"REMPLACER";
constexpr char16_t kN1128[] = u"SECONDE";
constexpr char16_t kN1129[] = u"SI";
constexpr char16_t kN1130[] = u"SIERREUR";
constexpr char16_t kN1131[] = u"SIGNE";
constexpr char16_t kN1132[] = u"SOMME";
constexpr char16_t kN1133[] = u"SOMME.SI";
constexpr char16_t kN1134[] = u"SOMME.SI.ENS";
constexpr char16_t kN1135[] = u"SOMMEPROD";
constexpr char16_t kN1136[] = u"SOUS.TOTAL";
constexpr char16_t kN1137[] = u"STXT";
constexpr char16_t kN1138[] = u"SUBSTITUE";
constexpr char16_t kN1139[] = u"SUPPRESPACE";
constexpr char16_t kN1140[] = u"TAUX";
constexpr char16_t kN1141[] = u"TEMPS";
constexpr char16_t kN1142[] = u"TEMPSVAL";
constexpr char16_t kN1143[] = u"TEXTE";
constexpr char16_t kN1144[] = u"TRI";
constexpr char16_t kN1145[] = u"TRONQUE";
constexpr char16_t kN1146[] = u"TROUVE";
constexpr char16_t kN1147[] = u"VA";
constexpr char16_t kN1148[] = u"VAN";
constexpr char16_t kN1149[] = u"VC";
constexpr char16_t kN1150[] = u"VPM";
constexpr char16_t kN1151[] = u"VRAI";
constexpr char16_t kN1152[] = u"ABRUNDEN";
constexpr char16_t kN1153[] = u"ANZAHL";
constexpr char16_t kN1154[] = u"ANZAHL2";
constexpr char16_t kN1155[] = u"ANZAHLLEEREZELLEN";
constexpr char16_t kN1156[] = u"AUFRUNDEN";
constexpr char16_t kN1157[] = u"BEREICH.VERSCHIEBEN";
constexpr char16_t kN1158[] = u"BOGENMASS";
constexpr char16_t kN1159[] = u"BW";
constexpr char16_t kN1160[] = u"DATWERT";
constexpr char16_t kN1161[] = u"ERSETZEN";
constexpr char16_t kN1162[] = u"FAKULT\u00C4T";
constexpr char16_t kN1163[] = u"FALSCH";
constexpr char16_t kN1164[] = u"FINDEN";
constexpr char16_t kN1165[] = u"GANZZAHL";
constexpr char16_t kN1166[] = u"GL\u00C4TTEN";
constexpr char16_t kN1167[] = u"GRAD";
constexpr char16_t kN1168[] = u"GROSS";
constexpr char16_t kN1169[] = u"GROSS2";
constexpr char16_t kN1170[] = u"HEUTE";
constexpr char16_t kN1171[] = u"H\u00C4UFIGKEIT";
constexpr char16_t kN1172[] = u"IDENTISCH";
constexpr char16_t kN1173[] = u"IKV";
constexpr char16_t kN1174[] = u"INDIREKT";
constexpr char16_t kN1175[] = u"ISTFEHL";
constexpr char16_t kN1176[] = u"ISTFEHLER";
constexpr char16_t kN1177[] = u"ISTLEER";
constexpr char16_t kN1178[] = u"ISTNV";
constexpr char16_t kN1179[] = u"ISTTEXT";
constexpr char16_t kN1180[] = u"ISTZAHL";
constexpr char16_t kN1181[] = u"JAHR";
constexpr char16_t kN1182[] = u"JETZT";
constexpr char16_t kN1183[] = u"KGR\u00D6SSTE";
constexpr char16_t kN1184[] = u"KKLEINSTE";
constexpr char16_t kN1185[] = u"KLEIN";
constexpr char16_t kN1186[] = u"K\u00DCRZEN";
constexpr char16_t kN1187[] = u"L\u00C4NGE";
constexpr char16_t kN1188[] = u"MITTELWERT";
constexpr char16_t kN1189[] = u"MITTELWERTWENN";
constexpr char16_t kN1190[] = u"MITTELWERTWENNS";
constexpr char16_t kN1191[] = u"MODALWERT";
constexpr char16_t kN1192[] = u"MONAT";
constexpr char16_t kN1193[] = u"MTRANS";
constexpr char16_t kN1194[] = u"NBW";
constexpr char16_t kN1195[] = u"NICHT";
constexpr char16_t kN1196[] = u"NV";
constexpr char16_t kN1197[] = u"OBERGRENZE";
constexpr char16_t kN1198[] = u"ODER";
constexpr char16_t kN1199[] = u"POTENZ";
constexpr char16_t kN1200[] = u"PRODUKT";
constexpr char16_t kN1201[] = u"REST";
constexpr char16_t kN1202[] = u"RMZ";
constexpr char16_t kN1203[] = u"RUNDEN";
constexpr char16_t kN1204[] = u"SEKUNDE";
constexpr char16_t kN1205[] = u"SPALTE";
constexpr char16_t kN1206[] = u"SPALTEN";
constexpr char16_t kN1207[] = u"STABW";
constexpr char16_t kN1208[] = u"STUNDE";
constexpr char16_t kN1209[] = u"SUCHEN";
constexpr char16_t kN1210[] = u"SUMME";
constexpr char16_t kN1211[] = u"SUMMENPRODUKT";
constexpr char16_t kN1212[] = u"SUMMEWENN";
constexpr char16_t kN1213[] = u"SUMMEWENNS";
constexpr char16_t kN1214[] = u"SVERWEIS";
constexpr char16_t kN1215[] = u"S\u00C4UBERN";
constexpr char16_t kN1216[] = u"TAG";
constexpr char16_t kN1217[] = u"TEIL";
constexpr char16_t kN1218[] = u"TEILERGEBNIS";
constexpr char16_t kN1219[] = u"TYP";
constexpr char16_t kN1220[] = u"UND";
constexpr char16_t kN1221[] = u"UNTERGRENZE";
constexpr char16_t kN1222[] = u"VARIANZ";
constexpr char16_t kN1223[] = u"VERGLEICH";
constexpr char16_t kN1224[] = u"VERKETTEN";
constexpr char16_t kN1225[] = u"VERWEIS";
constexpr char16_t kN1226[] = u"VORZEICHEN";
constexpr char16_t kN1227[] = u"WAHL";
constexpr char16_t kN1228[] = u"WAHR";
constexpr char16_t kN1229[] = u"WECHSELN";
constexpr char16_t kN1230[] = u"WENN";
constexpr char16_t kN1231[] = u"WENNFEHLER";
constexpr char16_t kN1232[] = u"WERT";
constexpr char16_t kN1233[] = u"WIEDERHOLEN";
constexpr char16_t kN1234[] = u"WOCHENTAG";
constexpr char16_t kN1235[] = u"WURZEL";
constexpr char16_t kN1236[] = u"WVERWEIS";
constexpr char16_t kN1237[] = u"ZEICHEN";
constexpr char16_t kN1238[] = u"ZEILE";
constexpr char16_t kN1239[] = u"ZEILEN";
constexpr char16_t kN1240[] = u"ZEIT";
constexpr char16_t kN1241[] = u"ZEITWERT";
constexpr char16_t kN1242[] = u"ZELLE";
constexpr char16_t kN1243[] = u"ZINS";
constexpr char16_t kN1244[] = u"ZUFALLSZAHL";
constexpr char16_t kN1245[] = u"ZW";
constexpr char16_t kN1246[] = u"Z\u00C4HLENWENN";
constexpr char16_t kN1247[] = u"Z\u00C4HLENWENNS";
constexpr char16_t kN1248[] = u"DARAB";
constexpr char16_t kN1249[] = u"FKERES";
constexpr char16_t kN1250[] = u"HA";
constexpr char16_t kN1251[] = u"SZUM";
constexpr char16_t kN1252[] = u"\u00C1TLAG";
constexpr char16_t kN1253[] = u"ADESSO";
constexpr char16_t kN1254[] = u"ANNO";
constexpr char16_t kN1255[] = u"ANNULLA.SPAZI";
constexpr char16_t kN1256[] = u"ARROTONDA";
constexpr char16_t kN1257[] = u"CERCA.ORIZZ";
constexpr char16_t kN1258[] = u"CERCA.VERT";
constexpr char16_t kN1259[] = u"CONCATENA";
constexpr char16_t kN1260[] = u"CONFRONTA";
constexpr char16_t kN1261[] = u"CONTA.NUMERI";
constexpr char16_t kN1262[] = u"CONTA.SE";
constexpr char16_t kN1263[] = u"CONTA.VALORI";
constexpr char16_t kN1264[] = u"DESTRA";
constexpr char16_t kN1265[] = u"GIORNO";
constexpr char16_t kN1266[] = u"INDICE";
constexpr char16_t kN1267[] = u"LUNGHEZZA";
constexpr char16_t kN1268[] = u"MAIUSC";
constexpr char16_t kN1269[] = u"MEDIA";
constexpr char16_t kN1270[] = u"MESE";
constexpr char16_t kN1271[] = u"MINUSC";
constexpr char16_t kN1272[] = u"O";
constexpr char16_t kN1273[] = u"OGGI";
constexpr char16_t kN1274[] = u"SE.ERRORE";
constexpr char16_t kN1275[] = u"SINISTRA";
constexpr char16_t kN1276[] = u"SOMMA";
constexpr char16_t kN1277[] = u"SOMMA.SE";
constexpr char16_t kN1278[] = u"STRINGA.ESTRAI";
constexpr char16_t kN1279[] = u"TESTO";
constexpr char16_t kN1280[] = u"VALORE";
constexpr char16_t kN1281[] = u"VERO";
constexpr char16_t kN1282[] = u"JIS";
constexpr char16_t kN1283[] = u"YEN";
constexpr char16_t kN1284[] = u"ANTALL";
constexpr char16_t kN1285[] = u"FINN.RAD";
constexpr char16_t kN1286[] = u"GJENNOMSNITT";
constexpr char16_t kN1287[] = u"SUMMER";
constexpr char16_t kN1288[] = u"JE\u017BELI";
constexpr char16_t kN1289[] = u"WYSZUKAJ.PIONOWO";
constexpr char16_t kN1290[] = u"\u015AREDNIA";
constexpr char16_t kN1291[] = u"\u0412\u041F\u0420";
constexpr char16_t kN1292[] = u"\u0413\u041E\u0414";
constexpr char16_t kN1293[] = u"\u0413\u041F\u0420";
constexpr char16_t kN1294[] = u"\u0414\u0410\u0422\u0410";
constexpr char16_t kN1295[] = u"\u0414\u0415\u041D\u042C";
constexpr char16_t kN1296[] = u"\u0414\u041B\u0421\u0422\u0420";
constexpr char16_t kN1297[] = u"\u0415\u0421\u041B\u0418";
constexpr char16_t kN1298[] = u"\u0415\u0421\u041B\u0418\u041E\u0428\u0418\u0411\u041A\u0410";
constexpr char16_t kN1299[] = u"\u0417\u041D\u0410\u0427\u0415\u041D";
constexpr char16_t kN1300[] = u"\u0418";
constexpr char16_t kN1301[] = u"\u0418\u041B\u0418";
constexpr char16_t kN1302[] = u"\u0418\u041D\u0414\u0415\u041A\u0421";
constexpr char16_t kN1303[] = u"\u0418\u0421\u0422\u0418\u041D\u0410";
constexpr char16_t kN1304[] = u"\u041B\u0415\u0412\u0421\u0418\u041C\u0412";
constexpr char16_t kN1305[] = u"\u041B\u041E\u0416\u042C";
constexpr char16_t kN1306[] = u"\u041C\u0410\u041A\u0421";
constexpr char16_t kN1307[] = u"\u041C\u0415\u0421\u042F\u0426";
constexpr char16_t kN1308[] = u"\u041C\u0418\u041D";
constexpr char16_t kN1309[] = u"\u041D\u0415";
constexpr char16_t kN1310[] = u"\u041E\u041A\u0420\u0423\u0413\u041B";
constexpr char16_t kN1311[] = u"\u041F\u041E\u0418\u0421\u041A\u041F\u041E\u0417";
constexpr char16_t kN1312[] = u"\u041F\u0420\u0410\u0412\u0421\u0418\u041C\u0412";
constexpr char16_t kN1313[] = u"\u041F\u0420\u041E\u041F\u0418\u0421\u041D";
constexpr char16_t kN1314[] = u"\u041F\u0421\u0422\u0420";
constexpr char16_t kN1315[] = u"\u0421\u0415\u0413\u041E\u0414\u041D\u042F";
constexpr char16_t kN1316[] = u"\u0421\u0416\u041F\u0420\u041E\u0411\u0415\u041B\u042B";
constexpr char16_t kN1317[] = u"\u0421\u0420\u0417\u041D\u0410\u0427";
constexpr char16_t kN1318[] = u"\u0421\u0422\u0420\u041E\u0427\u041D";
constexpr char16_t kN1319[] = u"\u0421\u0423\u041C\u041C";
constexpr char16_t kN1320[] = u"\u0421\u0423\u041C\u041C\u0415\u0421\u041B\u0418";
constexpr char16_t kN1321[] = u"\u0421\u0426\u0415\u041F\u0418\u0422\u042C";
constexpr char16_t kN1322[] = u"\u0422\u0414\u0410\u0422\u0410";
constexpr char16_t kN1323[] = u"\u0422\u0415\u041A\u0421\u0422";
constexpr char16_t kN1324[] = u"\u0424\u0418\u041B\u042C\u0422\u0420";
constexpr char16_t kN1325[] = u"AHORA";
constexpr char16_t kN1326[] = u"ALEATORIO";
constexpr char16_t kN1327[] = u"A\u00D1O";
constexpr char16_t kN1328[] = u"BUSCAR";
constexpr char16_t kN1329[] = u"BUSCARH";
constexpr char16_t kN1330[] = u"BUSCARV";
constexpr char16_t kN1331[] = u"CARACTER";
constexpr char16_t kN1332[] = u"CELDA";
constexpr char16_t kN1333[] = u"CODIGO";
constexpr char16_t kN1334[] = u"COINCIDIR";
constexpr char16_t kN1335[] = u"COLUMNA";
constexpr char16_t kN1336[] = u"COLUMNAS";
constexpr char16_t kN1337[] = u"CONTAR";
constexpr char16_t kN1338[] = u"CONTAR.BLANCO";
constexpr char16_t kN1339[] = u"CONTAR.SI";
constexpr char16_t kN1340[] = u"CONTAR.SI.CONJUNTO";
constexpr char16_t kN1341[] = u"CONTARA";
constexpr char16_t kN1342[] = u"DERECHA";
constexpr char16_t kN1343[] = u"DESREF";
constexpr char16_t kN1344[] = u"DESVEST";
constexpr char16_t kN1345[] = u"DIASEM";
constexpr char16_t kN1346[] = u"DIRECCION";
constexpr char16_t kN1347[] = u"ELEGIR";
constexpr char16_t kN1348[] = u"ENCONTRAR";
constexpr char16_t kN1349[] = u"ENTERO";
constexpr char16_t kN1350[] = u"ESBLANCO";
constexpr char16_t kN1351[] = u"ESERR";
constexpr char16_t kN1352[] = u"ESERROR";
constexpr char16_t kN1353[] = u"ESNOD";
constexpr char16_t kN1354[] = u"ESNUMERO";
constexpr char16_t kN1355[] = u"ESPACIOS";
constexpr char16_t kN1356[] = u"ESTEXTO";
constexpr char16_t kN1357[] = u"EXTRAE";
constexpr char16_t kN1358[] = u"FECHA";
constexpr char16_t kN1359[] = u"FECHANUMERO";
constexpr char16_t kN1360[] = u"FILA";
constexpr char16_t kN1361[] = u"FILAS";
constexpr char16_t kN1362[] = u"FRECUENCIA";
constexpr char16_t kN1363[] = u"GRADOS";
constexpr char16_t kN1364[] = u"HALLAR";
constexpr char16_t kN1365[] = u"HORA";
constexpr char16_t kN1366[] = u"HORANUMERO";
constexpr char16_t kN1367[] = u"HOY";
constexpr char16_t kN1368[] = u"IGUAL";
constexpr char16_t kN1369[] = u"INDIRECTO";
constexpr char16_t kN1370[] = u"IZQUIERDA";
constexpr char16_t kN1371[] = u"JERARQUIA";
constexpr char16_t kN1372[] = u"K.ESIMO.MAYOR";
constexpr char16_t kN1373[] = u"K.ESIMO.MENOR";
constexpr char16_t kN1374[] = u"LARGO";
constexpr char16_t kN1375[] = u"LIMPIAR";
constexpr char16_t kN1376[] = u"MAYUSC";
constexpr char16_t kN1377[] = u"MEDIANA";
constexpr char16_t kN1378[] = u"MES";
constexpr char16_t kN1379[] = u"MINUTO";
constexpr char16_t kN1380[] = u"MODA";
constexpr char16_t kN1381[] = u"MULTIPLO.INFERIOR";
constexpr char16_t kN1382[] = u"MULTIPLO.SUPERIOR";
constexpr char16_t kN1383[] = u"NO";
constexpr char16_t kN1384[] = u"NOD";
constexpr char16_t kN1385[] = u"NOMPROPIO";
constexpr char16_t kN1386[] = u"NSHORA";
constexpr char16_t kN1387[] = u"PAGO";
constexpr char16_t kN1388[] = u"POTENCIA";
constexpr char16_t kN1389[] = u"PRODUCTO";
constexpr char16_t kN1390[] = u"PROMEDIO";
constexpr char16_t kN1391[] = u"PROMEDIO.SI";
constexpr char16_t kN1392[] = u"PROMEDIO.SI.CONJUNTO";
constexpr char16_t kN1393[] = u"RADIANES";
constexpr char16_t kN1394[] = u"RAIZ";
constexpr char16_t kN1395[] = u"REDONDEAR";
constexpr char16_t kN1396[] = u"REDONDEAR.MAS";
constexpr char16_t kN1397[] = u"REDONDEAR.MENOS";
constexpr char16_t kN1398[] = u"REEMPLAZAR";
constexpr char16_t kN1399[] = u"REPETIR";
constexpr char16_t kN1400[] = u"RESIDUO";
constexpr char16_t kN1401[] = u"SEGUNDO";
constexpr char16_t kN1402[] = u"SI.ERROR";
constexpr char16_t kN1403[] = u"SIGNO";
constexpr char16_t kN1404[] = u"SUBTOTALES";
constexpr char16_t kN1405[] = u"SUMAPRODUCTO";
constexpr char16_t kN1406[] = u"SUMAR.SI";
constexpr char16_t kN1407[] = u"SUMAR.SI.CONJUNTO";
constexpr char16_t kN1408[] = u"SUSTITUIR";
constexpr char16_t kN1409[] = u"TASA";
constexpr char16_t kN1410[] = u"TIPO";
constexpr char16_t kN1411[] = u"TIR";
constexpr char16_t kN1412[] = u"TRANSPONER";
constexpr char16_t kN1413[] = u"TRUNCAR";
constexpr char16_t kN1414[] = u"VERDADERO";
constexpr char16_t kN1415[] = u"VF";
constexpr char16_t kN1416[] = u"VNA";
constexpr char16_t kN1417[] = u"Y";
constexpr char16_t kN1418[] = u"ANTAL";
constexpr char16_t kN1419[] = u"AVRUNDA";
constexpr char16_t kN1420[] = u"ELLER";
constexpr char16_t kN1421[] = u"FALSKT";
constexpr char16_t kN1422[] = u"IDAG";
constexpr char16_t kN1423[] = u"LETARAD";
constexpr char16_t kN1424[] = u"MEDEL";
constexpr char16_t kN1425[] = u"OCH";
constexpr char16_t kN1426[] = u"OM";
constexpr char16_t kN1427[] = u"SANT";
constexpr char16_t kN1428[] = u"D\u00DC\u015EEYARA";
constexpr char16_t kN1429[] = u"E\u011EER";
constexpr char16_t kN1430[] = u"ORTALAMA";
constexpr char16_t kN1431[] = u"TOPLA";
constexpr char16_t kH360[] = u"issue,first_interest,settlement,rate,par,frequency,[basis]";
constexpr char16_t kH361[] = u"input_range,[output_range],[grouped],[labels],[alpha]";
constexpr char16_t kN1432[] = u"ANOVA1";
constexpr char16_t kH362[] = u"input_range,[output_range],[sample_rows],[alpha]";
constexpr char16_t kN1433[] = u"ANOVA2";
constexpr char16_t kH363[] = u"input_range,[output_range],[labels],[alpha]";
constexpr char16_t kN1434[] = u"ANOVA3";
constexpr char16_t kH364[] = u"input_range,[output_range],[grouped],[labels],[summary],[ds_large],[ds_small],[confid]";
constexpr char16_t kN1435[] = u"DESCR";
constexpr char16_t kH365[] = u"input_range,[output_range],[damp],[stderrs],[chart]";
constexpr char16_t kN1436[] = u"EXPON";
constexpr char16_t kH366[] = u"input_range,[output_range],[inverse],[labels]";
constexpr char16_t kN1437[] = u"FOURIER";
constexpr char16_t kH367[] = u"input_range1,input_range2,[output_range],[labels],[alpha]";
constexpr char16_t kN1438[] = u"FTESTV";
constexpr char16_t kH368[] = u"input_range,[output_range],[bin_range],[pareto],[chartc],[chart],[labels]";
constexpr char16_t kN1439[] = u"HISTOGRAM";
constexpr char16_t kH369[] = u"input_range,[output_range],[grouped],[labels]";
constexpr char16_t kN1440[] = u"MCORREL";
constexpr char16_t kN1441[] = u"MCOVAR";
constexpr char16_t kH370[] = u"input_range,[output_range],[interval],[stderrs],[chart],[labels]";
constexpr char16_t kN1442[] = u"MOVEAVG";
constexpr char16_t kH371[] = u"input_range1,input_range2,[output_range],[labels],[alpha],[difference]";
constexpr char16_t kN1443[] = u"PTTESTM";
constexpr char16_t kN1444[] = u"PTTESTV";
constexpr char16_t kH372[] = u"output_range,[variables],[points],[distribution],[seed],[from],[to]";
constexpr char16_t kN1445[] = u"RANDOM";
constexpr char16_t kN1446[] = u"RANKPERC";
constexpr char16_t kH373[] = u"input_y_range,input_x_range,[constant],[labels],[confid],[summary_range],[residuals],[standard_residuals],[residual_plots],[line_plots],[output_range],[normal_plots],[probability_range]";
constexpr char16_t kN1447[] = u"REGRESS";
constexpr char16_t kH374[] = u"input_range,[output_range],[method],[rate],[labels]";
constexpr char16_t kN1448[] = u"SAMPLE";
constexpr char16_t kN1449[] = u"TTESTM";
constexpr char16_t kH375[] = u"input_range1,input_range2,[output_range],[labels],[alpha],[difference],[variance1],[variance2]";
constexpr char16_t kN1450[] = u"ZTESTM";
constexpr char16_t kN1451[] = u"ACOT";
constexpr char16_t kN1452[] = u"ACOTH";
constexpr char16_t kH376[] = u"function_num,options,ref1,[ref2,...]";
constexpr char16_t kN1453[] = u"AGGREGATE";
constexpr char16_t kN1454[] = u"ARABIC";
constexpr char16_t kH377[] = u"array,[format]";
constexpr char16_t kN1455[] = u"ARRAYTOTEXT";
constexpr char16_t kH378[] = u"number,radix,[min_length]";
constexpr char16_t kN1456[] = u"BASE";
constexpr char16_t kH379[] = u"x,alpha,beta,cumulative,[A],[B]";
constexpr char16_t kN1457[] = u"BETA.DIST";
constexpr char16_t kN1458[] = u"BETA.INV";
constexpr char16_t kN1459[] = u"BINOM.DIST";
constexpr char16_t kH380[] = u"trials,probability_s,number_s,[number_s2]";
constexpr char16_t kN1460[] = u"BINOM.DIST.RANGE";
constexpr char16_t kN1461[] = u"BINOM.INV";
constexpr char16_t kH381[] = u"number1,number2";
constexpr char16_t kN1462[] = u"BITAND";
constexpr char16_t kH382[] = u"number,shift_amount";
constexpr char16_t kN1463[] = u"BITLSHIFT";
constexpr char16_t kN1464[] = u"BITOR";
constexpr char16_t kN1465[] = u"BITRSHIFT";
constexpr char16_t kN1466[] = u"BITXOR";
constexpr char16_t kH383[] = u"number,[significance],[mode]";
constexpr char16_t kN1467[] = u"CEILING.MATH";
constexpr char16_t kH384[] = u"number,[significance]";
constexpr char16_t kN1468[] = u"CEILING.PRECISE";
constexpr char16_t kH385[] = u"x,deg_freedom,cumulative";
constexpr char16_t kN1469[] = u"CHISQ.DIST";
constexpr char16_t kN1470[] = u"CHISQ.DIST.RT";
constexpr char16_t kN1471[] = u"CHISQ.INV";
constexpr char16_t kN1472[] = u"CHISQ.INV.RT";
constexpr char16_t kN1473[] = u"CHISQ.TEST";
constexpr char16_t kH386[] = u"array,col_num1,[col_num2,...]";
constexpr char16_t kN1474[] = u"CHOOSECOLS";
constexpr char16_t kH387[] = u"array,row_num1,[row_num2,...]";
constexpr char16_t kN1475[] = u"CHOOSEROWS";
constexpr char16_t kN1476[] = u"COMBINA";
constexpr char16_t kN1477[] = u"CONCAT";
constexpr char16_t kN1478[] = u"CONFIDENCE.NORM";
constexpr char16_t kN1479[] = u"CONFIDENCE.T";
constexpr char16_t kN1480[] = u"COT";
constexpr char16_t kN1481[] = u"COTH";
constexpr char16_t kN1482[] = u"COVARIANCE.P";
constexpr char16_t kN1483[] = u"COVARIANCE.S";
constexpr char16_t kN1484[] = u"CSC";
constexpr char16_t kN1485[] = u"CSCH";
constexpr char16_t kH388[] = u"end_date,start_date";
constexpr char16_t kN1486[] = u"DAYS";
constexpr char16_t kH389[] = u"text,radix";
constexpr char16_t kN1487[] = u"DECIMAL";
constexpr char16_t kN1488[] = u"DETECTLANGUAGE";
constexpr char16_t kH390[] = u"array,[rows],[columns]";
constexpr char16_t kN1489[] = u"DROP";
constexpr char16_t kN1490[] = u"ECMA.CEILING";
constexpr char16_t kN1491[] = u"ENCODEURL";
constexpr char16_t kN1492[] = u"ERF.PRECISE";
constexpr char16_t kN1493[] = u"ERFC.PRECISE";
constexpr char16_t kH391[] = u"array,[rows],[columns],[pad_with]";
constexpr char16_t kN1494[] = u"EXPAND";
constexpr char16_t kN1495[] = u"EXPON.DIST";
constexpr char16_t kH392[] = u"x,deg_freedom1,deg_freedom2,cumulative";
constexpr char16_t kN1496[] = u"F.DIST";
constexpr char16_t kN1497[] = u"F.DIST.RT";
constexpr char16_t kN1498[] = u"F.INV";
constexpr char16_t kN1499[] = u"F.INV.RT";
constexpr char16_t kN1500[] = u"F.TEST";
constexpr char16_t kH393[] = u"value,field_name";
constexpr char16_t kN1501[] = u"FIELDVALUE";
constexpr char16_t kH394[] = u"array,include,[if_empty]";
constexpr char16_t kH395[] = u"xml,xpath";
constexpr char16_t kN1502[] = u"FILTERXML";
constexpr char16_t kN1503[] = u"FLOOR.MATH";
constexpr char16_t kN1504[] = u"FLOOR.PRECISE";
constexpr char16_t kH396[] = u"target_date,values,timeline,[seasonality],[data_completion],[aggregation]";
constexpr char16_t kN1505[] = u"FORECAST.ETS";
constexpr char16_t kH397[] = u"target_date,values,timeline,[confidence_level],[seasonality],[data_completion],[aggregation]";
constexpr char16_t kN1506[] = u"FORECAST.ETS.CONFINT";
constexpr char16_t kH398[] = u"values,timeline,[data_completion],[aggregation]";
constexpr char16_t kN1507[] = u"FORECAST.ETS.SEASONALITY";
constexpr char16_t kH399[] = u"values,timeline,statistic_type,[seasonality],[data_completion],[aggregation]";
constexpr char16_t kN1508[] = u"FORECAST.ETS.STAT";
constexpr char16_t kN1509[] = u"FORECAST.LINEAR";
constexpr char16_t kN1510[] = u"FORMULATEXT";
constexpr char16_t kN1511[] = u"GAMMA";
constexpr char16_t kN1512[] = u"GAMMA.DIST";
constexpr char16_t kN1513[] = u"GAMMA.INV";
constexpr char16_t kN1514[] = u"GAMMALN.PRECISE";
constexpr char16_t kN1515[] = u"GAUSS";
constexpr char16_t kN1516[] = u"HSTACK";
constexpr char16_t kH400[] = u"sample_s,number_sample,population_s,number_pop,cumulative";
constexpr char16_t kN1517[] = u"HYPGEOM.DIST";
constexpr char16_t kH401[] = u"value,value_if_na";
constexpr char16_t kN1518[] = u"IFNA";
constexpr char16_t kH402[] = u"logical1,[value_if_true1],[logical2,value_if_true2,...]";
constexpr char16_t kN1519[] = u"IFS";
constexpr char16_t kN1520[] = u"IMCOSH";
constexpr char16_t kN1521[] = u"IMCOT";
constexpr char16_t kN1522[] = u"IMCSC";
constexpr char16_t kN1523[] = u"IMCSCH";
constexpr char16_t kN1524[] = u"IMSEC";
constexpr char16_t kN1525[] = u"IMSECH";
constexpr char16_t kN1526[] = u"IMSINH";
constexpr char16_t kN1527[] = u"IMTAN";
constexpr char16_t kN1528[] = u"ISFORMULA";
constexpr char16_t kN1529[] = u"ISO.CEILING";
constexpr char16_t kH403[] = u"date";
constexpr char16_t kN1530[] = u"ISOWEEKNUM";
constexpr char16_t kN1531[] = u"LOGNORM.DIST";
constexpr char16_t kN1532[] = u"LOGNORM.INV";
constexpr char16_t kH404[] = u"max_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kN1533[] = u"MAXIFS";
constexpr char16_t kH405[] = u"min_range,criteria_range1,criteria1,[criteria_range2,criteria2,...]";
constexpr char16_t kN1534[] = u"MINIFS";
constexpr char16_t kN1535[] = u"MODE.MULT";
constexpr char16_t kN1536[] = u"MODE.SNGL";
constexpr char16_t kH406[] = u"dimension";
constexpr char16_t kN1537[] = u"MUNIT";
constexpr char16_t kH407[] = u"number_f,number_s,probability_s,cumulative";
constexpr char16_t kN1538[] = u"NEGBINOM.DIST";
constexpr char16_t kH408[] = u"start_date,end_date,[weekend],[holidays]";
constexpr char16_t kN1539[] = u"NETWORKDAYS.INTL";
constexpr char16_t kN1540[] = u"NORM.DIST";
constexpr char16_t kN1541[] = u"NORM.INV";
constexpr char16_t kH409[] = u"z,cumulative";
constexpr char16_t kN1542[] = u"NORM.S.DIST";
constexpr char16_t kN1543[] = u"NORM.S.INV";
constexpr char16_t kH410[] = u"text,[decimal_separator],[group_separator]";
constexpr char16_t kN1544[] = u"NUMBERVALUE";
constexpr char16_t kH411[] = u"rate,pv,fv";
constexpr char16_t kN1545[] = u"PDURATION";
constexpr char16_t kN1546[] = u"PERCENTILE.EXC";
constexpr char16_t kN1547[] = u"PERCENTILE.INC";
constexpr char16_t kN1548[] = u"PERCENTRANK.EXC";
constexpr char16_t kN1549[] = u"PERCENTRANK.INC";
constexpr char16_t kN1550[] = u"PERMUTATIONA";
constexpr char16_t kN1551[] = u"PHI";
constexpr char16_t kN1552[] = u"POISSON.DIST";
constexpr char16_t kN1553[] = u"QUARTILE.EXC";
constexpr char16_t kN1554[] = u"QUARTILE.INC";
constexpr char16_t kH412[] = u"[rows],[columns],[min],[max],[whole_number]";
constexpr char16_t kN1555[] = u"RANDARRAY";
constexpr char16_t kN1556[] = u"RANK.AVG";
constexpr char16_t kN1557[] = u"RANK.EQ";
constexpr char16_t kH413[] = u"text,pattern,[return_mode],[case_sensitivity]";
constexpr char16_t kN1558[] = u"REGEXEXTRACT";
constexpr char16_t kH414[] = u"text,pattern,replacement,[occurrence],[case_sensitivity]";
constexpr char16_t kN1559[] = u"REGEXREPLACE";
constexpr char16_t kH415[] = u"text,pattern,[case_sensitivity]";
constexpr char16_t kN1560[] = u"REGEXTEST";
constexpr char16_t kH416[] = u"nper,pv,fv";
constexpr char16_t kN1561[] = u"RRI";
constexpr char16_t kN1562[] = u"SEC";
constexpr char16_t kN1563[] = u"SECH";
constexpr char16_t kH417[] = u"[rows],[columns],[start],[step]";
constexpr char16_t kN1564[] = u"SEQUENCE";
constexpr char16_t kN1565[] = u"SHEET";
constexpr char16_t kN1566[] = u"SHEETS";
constexpr char16_t kN1567[] = u"SINGLE";
constexpr char16_t kN1568[] = u"SKEW.P";
constexpr char16_t kH418[] = u"array,[sort_index],[sort_order],[by_col]";
constexpr char16_t kH419[] = u"array,by_array1,[sort_order1],[by_array2,sort_order2,...]";
constexpr char16_t kN1569[] = u"SORTBY";
constexpr char16_t kN1570[] = u"STDEV.P";
constexpr char16_t kN1571[] = u"STDEV.S";
constexpr char16_t kH420[] = u"expression,value1,result1,[default_or_value2,result2,...]";
constexpr char16_t kN1572[] = u"SWITCH";
constexpr char16_t kN1573[] = u"T.DIST";
constexpr char16_t kN1574[] = u"T.DIST.2T";
constexpr char16_t kN1575[] = u"T.DIST.RT";
constexpr char16_t kN1576[] = u"T.INV";
constexpr char16_t kN1577[] = u"T.INV.2T";
constexpr char16_t kN1578[] = u"T.TEST";
constexpr char16_t kN1579[] = u"TAKE";
constexpr char16_t kH421[] = u"text,delimiter,[instance_num],[match_mode],[match_end],[if_not_found]";
constexpr char16_t kN1580[] = u"TEXTAFTER";
constexpr char16_t kN1581[] = u"TEXTBEFORE";
constexpr char16_t kH422[] = u"delimiter,ignore_empty,text1,[text2,...]";
constexpr char16_t kN1582[] = u"TEXTJOIN";
constexpr char16_t kH423[] = u"input_text,[col_delimiter],[row_delimiter],[include_empty],[pad_with]";
constexpr char16_t kN1583[] = u"TEXTSPLIT";
constexpr char16_t kH424[] = u"array,[ignore],[scan_by_col]";
constexpr char16_t kN1584[] = u"TOCOL";
constexpr char16_t kN1585[] = u"TOROW";
constexpr char16_t kH425[] = u"text,[source_language],[target_language]";
constexpr char16_t kN1586[] = u"TRANSLATE";
constexpr char16_t kH426[] = u"range,[trim_rows],[trim_cols]";
constexpr char16_t kN1587[] = u"TRIMRANGE";
constexpr char16_t kN1588[] = u"UNICHAR";
constexpr char16_t kN1589[] = u"UNICODE";
constexpr char16_t kH427[] = u"array,[by_col],[exactly_once]";
constexpr char16_t kN1590[] = u"UNIQUE";
constexpr char16_t kH428[] = u"value,[format]";
constexpr char16_t kN1591[] = u"VALUETOTEXT";
constexpr char16_t kN1592[] = u"VAR.P";
constexpr char16_t kN1593[] = u"VAR.S";
constexpr char16_t kN1594[] = u"VSTACK";
constexpr char16_t kH429[] = u"url";
constexpr char16_t kN1595[] = u"WEBSERVICE";
constexpr char16_t kN1596[] = u"WEIBULL.DIST";
constexpr char16_t kH430[] = u"start_date,days,[weekend],[holidays]";
constexpr char16_t kN1597[] = u"WORKDAY.INTL";
constexpr char16_t kH431[] = u"array,wrap_count,[pad_with]";
constexpr char16_t kN1598[] = u"WRAPCOLS";
constexpr char16_t kN1599[] = u"WRAPROWS";
constexpr char16_t kH432[] = u"lookup_value,lookup_array,return_array,[if_not_found],[match_mode],[search_mode]";
constexpr char16_t kN1600[] = u"XLOOKUP";
constexpr char16_t kH433[] = u"lookup_value,lookup_array,[match_mode],[search_mode]";
constexpr char16_t kN1601[] = u"XMATCH";
constexpr char16_t kN1602[] = u"XOR";
constexpr char16_t kN1603[] = u"Z.TEST";
constexpr char16_t kN1604[] = u"CLASSIFICAR";
constexpr char16_t kN1605[] = u"PROCX";
constexpr char16_t kN1606[] = u"SES";
constexpr char16_t kN1607[] = u"\u00DANICO";
constexpr char16_t kN1608[] = u"ALS.VOORWAARDEN";
constexpr char16_t kN1609[] = u"SORTEREN";
constexpr char16_t kN1610[] = u"UNIEK";
constexpr char16_t kN1611[] = u"X.ZOEKEN";
constexpr char16_t kN1612[] = u"RECHERCHEX";
constexpr char16_t kN1613[] = u"SI.CONDITIONS";
constexpr char16_t kN1614[] = u"TRIER";
constexpr char16_t kN1615[] = u"EINDEUTIG";
constexpr char16_t kN1616[] = u"SORTIEREN";
constexpr char16_t kN1617[] = u"WENNS";
constexpr char16_t kN1618[] = u"XVERWEIS";
constexpr char16_t kN1619[] = u"CERCA.X";
constexpr char16_t kN1620[] = u"DATI.ORDINA";
constexpr char16_t kN1621[] = u"PI\u00D9.SE";
constexpr char16_t kN1622[] = u"UNICI";
constexpr char16_t kN1623[] = u"BUSCARX";
constexpr char16_t kN1624[] = u"ORDENAR";
constexpr char16_t kN1625[] = u"SI.CONJUNTO";
constexpr char16_t kN1626[] = u"UNICOS";
}  // namespace

const FunctionNameEntry FunctionNames[kFunctionLanguageCount * kFunctionDescriptorCount] = {
    // English
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Brazilian Portuguese
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN979, 0x004A, kH6}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN980, 0x0045, kH84},
    {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6},
    {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17},
    {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr},
    {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20},
    {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN981, 0x001B, kH295}, {kN982, 0x0076, kH21},
    {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22},
    {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23},
    {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr},
    {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27},
    {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0},
    {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36},
    {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6},
    {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38},
    {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41},
    {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr},
    {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr},
    {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45},
    {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48},
    {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr},
    {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr},
    {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52},
    {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55},
    {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56}, {kN983, 0x0150, kH57},
    {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr},
    {kN984, 0x0000, kH26}, {kN985, 0x015A, kH64}, {kN986, 0x00A9, kH26}, {kN134, 0x01D4, kH59},
    {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr},
    {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62}, {kN987, 0x0040, kH222}, {kN141, 0x0010, kH0},
    {kN142, 0x00E6, kH0}, {kN145, 0x015B, kH63}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN988, 0x0041, kH82}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87},
    {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89},
    {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34},
    {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92},
    {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94},
    {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr},
    {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99},
    {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25},
    {kN218, 0x00EB, kH86}, {kN989, 0x0043, kH84}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN990, 0x0074, kH213}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN991, 0x0024, kH16},
    {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr},
    {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr},
    {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr},
    {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6},
    {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr},
    {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109},
    {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120},
    {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN992, 0x0073, kH213}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN993, 0x001F, kH224}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN994, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133},
    {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119},
    {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr},
    {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137},
    {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr},
    {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr},
    {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142},
    {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143},
    {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr},
    {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr},
    {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146},
    {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6},
    {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr},
    {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152},
    {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127},
    {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr},
    {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157},
    {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr},
    {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr},
    {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr},
    {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr},
    {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158},
    {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158},
    {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158},
    {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119},
    {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162},
    {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166},
    {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169},
    {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173},
    {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177},
    {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180},
    {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr},
    {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25},
    {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34},
    {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186},
    {kN995, 0x00DD, kH6}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN500, 0x00D0, kH214},
    {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215},
    {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6},
    {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218},
    {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220},
    {kN518, 0x001C, kH221}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr},
    {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr},
    {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr},
    {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr},
    {kN535, 0x9055, nullptr}, {kN996, 0x0071, kH21}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN997, 0x0070, kH21}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62},
    {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr},
    {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25},
    {kN998, 0x0007, kH25}, {kN999, 0x0005, kH25}, {kN1000, 0x0044, kH84}, {kN1001, 0x0006, kH25},
    {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231},
    {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr},
    {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN1002, 0x0026, kH238},
    {kN1003, 0x0020, kH21}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr},
    {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34},
    {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246},
    {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249},
    {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250},
    {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252},
    {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr},
    {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr},
    {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr},
    {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr},
    {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr},
    {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN1004, 0x0025, kH16}, {kN629, 0x808E, nullptr},
    {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258},
    {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr},
    {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr},
    {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262},
    {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55},
    {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr},
    {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr},
    {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr},
    {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr},
    {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266},
    {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr},
    {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271},
    {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr},
    {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN1005, 0x0065, kH187},
    {kN1006, 0x0066, kH342}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294},
    {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295},
    {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52},
    {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205},
    {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6},
    {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300},
    {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr},
    {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr},
    {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr},
    {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr},
    {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr},
    {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr}, {kN1007, 0x0001, kH192}, {kN768, 0x0052, kH133},
    {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN1008, 0x01E0, kH193}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN1009, 0x0004, kH25},
    {kN1010, 0x0159, kH319}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr},
    {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr},
    {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316},
    {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25},
    {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr},
    {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318},
    {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN872, 0x00F3, kH330},
    {kN873, 0x81A6, kH331}, {kN1011, 0x0030, kH329}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr},
    {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182}, {kN893, 0x014B, kH335},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN906, 0x00CC, kH104}, {kN1012, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN1013, 0x0022, kH6},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102}, {kN976, 0x01B0, kH357},
    {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359}, {kN1014, 0x001D, kH198},
    // Simplified Chinese
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Traditional Chinese
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Czech
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr},
    {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31},
    {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33},
    {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr},
    {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40},
    {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr},
    {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr},
    {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44},
    {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47},
    {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63},
    {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66},
    {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66},
    {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68},
    {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70},
    {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74},
    {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77},
    {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60},
    {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr},
    {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81},
    {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84},
    {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87},
    {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89},
    {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34},
    {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92},
    {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94},
    {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr},
    {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99},
    {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25},
    {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr},
    {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86},
    {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105},
    {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86},
    {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86},
    {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110},
    {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr},
    {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr},
    {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113},
    {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116},
    {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr},
    {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40},
    {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126},
    {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6},
    {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51},
    {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6},
    {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6},
    {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132},
    {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6},
    {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135},
    {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7},
    {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138},
    {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr},
    {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr},
    {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr},
    {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143},
    {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr},
    {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145},
    {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147},
    {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6},
    {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150},
    {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127},
    {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62},
    {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155},
    {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr},
    {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr},
    {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr},
    {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158},
    {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158},
    {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr},
    {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr},
    {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr},
    {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25},
    {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163},
    {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19},
    {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170},
    {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174},
    {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166},
    {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180},
    {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6},
    {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184},
    {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6},
    {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187},
    {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190},
    {kN442, 0x0121, kH191}, {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208},
    {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209},
    {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209},
    {kN491, 0x0177, kH21}, {kN492, 0x805C, kH6}, {kN1015, 0x0001, kH192}, {kN493, 0x0142, kH25},
    {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6},
    {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213}, {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108},
    {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215},
    {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6},
    {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218},
    {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220},
    {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr},
    {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr},
    {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr},
    {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr},
    {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25},
    {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25},
    {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224},
    {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227},
    {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr},
    {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25},
    {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231},
    {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr},
    {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239},
    {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6}, {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241},
    {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr},
    {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34},
    {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246},
    {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249},
    {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250},
    {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252},
    {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr},
    {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr},
    {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr},
    {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr},
    {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr},
    {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr},
    {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258},
    {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr},
    {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr},
    {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262},
    {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55},
    {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr},
    {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr},
    {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr},
    {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr},
    {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266},
    {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN1016, 0x0000, kH26}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21},
    {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN1017, 0x0005, kH25}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN1018, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN1019, 0x0066, kH342},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328},
    {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Danish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN1020, 0x001B, kH295}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16},
    {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6},
    {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17},
    {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr},
    {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20},
    {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0},
    {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr},
    {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24},
    {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN1021, 0x0001, kH192}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN1022, 0x0066, kH342},
    {kN519, 0x0070, kH21}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr},
    {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr},
    {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr},
    {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr},
    {kN535, 0x9055, nullptr}, {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26},
    {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr},
    {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225},
    {kN1023, 0x0005, kH25}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227},
    {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr},
    {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25},
    {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231},
    {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr},
    {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239},
    {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6}, {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241},
    {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr},
    {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34},
    {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246},
    {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249},
    {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250},
    {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252},
    {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr},
    {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr},
    {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr},
    {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr},
    {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr},
    {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr},
    {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258},
    {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr},
    {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr},
    {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262},
    {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55},
    {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr},
    {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr},
    {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr},
    {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr},
    {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266},
    {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr},
    {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271},
    {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr},
    {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25},
    {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274},
    {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275},
    {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92},
    {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280},
    {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284},
    {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286},
    {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr},
    {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298},
    {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301},
    {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr},
    {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr},
    {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr},
    {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr},
    {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304},
    {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84},
    {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306},
    {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr},
    {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr},
    {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr},
    {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293},
    {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr},
    {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr},
    {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310},
    {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6},
    {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr},
    {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212},
    {kN824, 0x9027, nullptr}, {kN1024, 0x8027, kH313}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0},
    {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220},
    {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26},
    {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr},
    {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr},
    {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319},
    {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328},
    {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Dutch
    {kN0, 0x801E, nullptr}, {kN1025, 0x0000, kH26}, {kN1026, 0x015A, kH64}, {kN1027, 0x00A9, kH26},
    {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2}, {kN4, 0x01D6, kH3},
    {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4}, {kN8, 0x8068, kH5},
    {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6}, {kN12, 0x81DC, kH7},
    {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr}, {kN16, 0x0099, kH9},
    {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr}, {kN20, 0x8115, nullptr},
    {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr}, {kN24, 0x00DB, kH12},
    {kN1028, 0x001B, kH295}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN1029, 0x0001, kH192}, {kN1030, 0x01E0, kH193}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15},
    {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6},
    {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17},
    {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr},
    {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20},
    {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0},
    {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr},
    {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24},
    {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN145, 0x015B, kH63}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN1031, 0x0043, kH84}, {kN174, 0x8024, nullptr},
    {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr},
    {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN1032, 0x0041, kH82},
    {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN1033, 0x001F, kH224}, {kN198, 0x803D, kH91},
    {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr},
    {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95},
    {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr},
    {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr},
    {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86},
    {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102},
    {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86},
    {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106},
    {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86},
    {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86},
    {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr},
    {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr},
    {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr},
    {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6},
    {kN255, 0x00E0, kH114}, {kN1034, 0x0024, kH16}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116},
    {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr},
    {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40},
    {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126},
    {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN282, 0x0085, kH127},
    {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr},
    {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr},
    {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6},
    {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6},
    {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133},
    {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136},
    {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr},
    {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139},
    {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr},
    {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141},
    {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr},
    {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95},
    {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144},
    {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr},
    {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146},
    {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr},
    {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr},
    {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153},
    {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr},
    {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156},
    {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr},
    {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr},
    {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr},
    {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr},
    {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr},
    {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158},
    {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158},
    {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159},
    {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN1035, 0x0005, kH25},
    {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163},
    {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19},
    {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170},
    {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174},
    {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166},
    {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180},
    {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6},
    {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184},
    {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6},
    {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN1036, 0x0071, kH21},
    {kN1037, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208},
    {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209},
    {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209},
    {kN491, 0x0177, kH21}, {kN1038, 0x0045, kH84}, {kN492, 0x805C, kH6}, {kN1039, 0x0070, kH21},
    {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212},
    {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213}, {kN500, 0x00D0, kH214},
    {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21}, {kN1040, 0x0020, kH21}, {kN504, 0x80F0, nullptr},
    {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216},
    {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0},
    {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219},
    {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN1041, 0x0044, kH84}, {kN520, 0x817E, nullptr},
    {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr},
    {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr},
    {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr},
    {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN537, 0x0007, kH25},
    {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25},
    {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225},
    {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54},
    {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN1042, 0x0026, kH238},
    {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236},
    {kN575, 0x0128, kH237}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN580, 0x003A, kH240},
    {kN581, 0x000B, kH241}, {kN1043, 0x004A, kH6}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN1044, 0x0025, kH16},
    {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249},
    {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr},
    {kN603, 0x808A, nullptr}, {kN1045, 0x0023, kH6}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252},
    {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr},
    {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr},
    {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr},
    {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr},
    {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr},
    {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr},
    {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr},
    {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr},
    {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr},
    {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62},
    {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19},
    {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr},
    {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr},
    {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr},
    {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr},
    {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267},
    {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr},
    {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272},
    {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr},
    {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr},
    {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276},
    {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6},
    {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281},
    {kN1046, 0x0074, kH213}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284},
    {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286},
    {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN1047, 0x0004, kH25},
    {kN1048, 0x0159, kH319}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr},
    {kN826, 0x810A, nullptr}, {kN1049, 0x0076, kH21}, {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314},
    {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315},
    {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26},
    {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205},
    {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317},
    {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN1050, 0x0030, kH329},
    {kN1051, 0x0150, kH57}, {kN870, 0x00B3, kH328}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331},
    {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84},
    {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84},
    {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN893, 0x014B, kH335}, {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336},
    {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337},
    {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr},
    {kN906, 0x00CC, kH104}, {kN1052, 0x00DD, kH6}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26},
    {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr},
    {kN914, 0x00DE, kH339}, {kN1053, 0x0040, kH222}, {kN1054, 0x0066, kH342}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN924, 0x00ED, kH108},
    {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN1055, 0x0022, kH6}, {kN1056, 0x0021, kH21},
    {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159},
    {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr},
    {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr},
    {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr},
    {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347},
    {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr},
    {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr},
    {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6},
    {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr},
    {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352},
    {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353},
    {kN971, 0x01AE, kH354}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Finnish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr},
    {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31},
    {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33},
    {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr},
    {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40},
    {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr},
    {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr},
    {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44},
    {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47},
    {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63},
    {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66},
    {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66},
    {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68},
    {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70},
    {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74},
    {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77},
    {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60},
    {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr},
    {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81},
    {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84},
    {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87},
    {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89},
    {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34},
    {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92},
    {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94},
    {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr},
    {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99},
    {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25},
    {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr},
    {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86},
    {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105},
    {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86},
    {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86},
    {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110},
    {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr},
    {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr},
    {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113},
    {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116},
    {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr},
    {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40},
    {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126},
    {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6},
    {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51},
    {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6},
    {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6},
    {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132},
    {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6},
    {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135},
    {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7},
    {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138},
    {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr},
    {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr},
    {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr},
    {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143},
    {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr},
    {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145},
    {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147},
    {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6},
    {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150},
    {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127},
    {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62},
    {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155},
    {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr},
    {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr},
    {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr},
    {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158},
    {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158},
    {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr},
    {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr},
    {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr},
    {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25},
    {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163},
    {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19},
    {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170},
    {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174},
    {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166},
    {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180},
    {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6},
    {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184},
    {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6},
    {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187},
    {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190},
    {kN442, 0x0121, kH191}, {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208},
    {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209},
    {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209},
    {kN491, 0x0177, kH21}, {kN1057, 0x0001, kH192}, {kN492, 0x805C, kH6}, {kN1058, 0x0005, kH25},
    {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212},
    {kN1059, 0x0000, kH26}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN1060, 0x0066, kH342}, {kN650, 0x0168, kH19},
    {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr},
    {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr},
    {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr},
    {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr},
    {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267},
    {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr},
    {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272},
    {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr},
    {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr},
    {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276},
    {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6},
    {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281},
    {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285},
    {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287},
    {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290},
    {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292},
    {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr},
    {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298},
    {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301},
    {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr},
    {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr},
    {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr},
    {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr},
    {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304},
    {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84},
    {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306},
    {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr},
    {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr},
    {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr},
    {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293},
    {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr},
    {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr},
    {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310},
    {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6},
    {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr},
    {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212},
    {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0},
    {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220},
    {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26},
    {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr},
    {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr},
    {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN1061, 0x0004, kH25}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328},
    {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // French
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN1062, 0x00DB, kH12}, {kN1063, 0x003F, kH6}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN1064, 0x0045, kH84},
    {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6},
    {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17},
    {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr},
    {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20},
    {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN1065, 0x001B, kH295}, {kN1066, 0x00D5, kH295},
    {kN1067, 0x00D4, kH295}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN1068, 0x00DD, kH6}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25},
    {kN64, 0x0169, kH26}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0},
    {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36},
    {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6},
    {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38},
    {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40}, {kN1069, 0x006F, kH0},
    {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN1070, 0x007D, kH42}, {kN97, 0x80A6, nullptr},
    {kN98, 0x90A6, nullptr}, {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr},
    {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr},
    {kN1071, 0x0052, kH133}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48},
    {kN1072, 0x0064, kH49}, {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr},
    {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN1073, 0x0021, kH21},
    {kN118, 0x0079, kH21}, {kN1074, 0x0009, kH52}, {kN1075, 0x004D, kH54}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN125, 0x0114, kH55},
    {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56}, {kN1076, 0x0150, kH57},
    {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr},
    {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr},
    {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0},
    {kN142, 0x00E6, kH0}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66},
    {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62},
    {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr},
    {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71},
    {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75},
    {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78},
    {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr},
    {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr},
    {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr},
    {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN1077, 0x008C, kH85},
    {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN1078, 0x004E, kH248}, {kN198, 0x803D, kH91},
    {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN1079, 0x0157, kH92}, {kN202, 0x807E, nullptr},
    {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95},
    {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr},
    {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr},
    {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86},
    {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102},
    {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86},
    {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106},
    {kN231, 0x00BD, kH86}, {kN1080, 0x0074, kH213}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86},
    {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86},
    {kN238, 0x00C4, kH86}, {kN1081, 0x000C, kH25}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN1082, 0x0019, kH0}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN1083, 0x00A2, kH21},
    {kN1084, 0x0040, kH222}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40},
    {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN1085, 0x007E, kH209},
    {kN1086, 0x0003, kH209}, {kN1087, 0x0002, kH209}, {kN1088, 0x0080, kH209}, {kN1089, 0x007F, kH209},
    {kN1090, 0x0081, kH209}, {kN1091, 0x0024, kH16}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0},
    {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0},
    {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126},
    {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN1092, 0x0023, kH6}, {kN282, 0x0085, kH127},
    {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr},
    {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr},
    {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6},
    {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6},
    {kN299, 0x91BF, kH131}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN308, 0x801A, nullptr},
    {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137},
    {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr},
    {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr},
    {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142},
    {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143},
    {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr},
    {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr},
    {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146},
    {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6},
    {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr},
    {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152},
    {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN1093, 0x00FC, kH154}, {kN356, 0x0086, kH127},
    {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr},
    {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr},
    {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr},
    {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr},
    {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158},
    {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158},
    {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr},
    {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr},
    {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr},
    {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN1094, 0x0073, kH213},
    {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162},
    {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166},
    {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169},
    {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173},
    {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177},
    {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180},
    {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN1095, 0x0145, kH212}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN1096, 0x0047, kH84}, {kN430, 0x0180, kH34},
    {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr},
    {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN485, 0x00BE, kH209}, {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209},
    {kN491, 0x0177, kH21}, {kN1097, 0x0043, kH84}, {kN1098, 0x0046, kH345}, {kN492, 0x805C, kH6},
    {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN497, 0x00EE, kH6},
    {kN498, 0x01DB, kH25}, {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21},
    {kN1099, 0x0008, kH52}, {kN1100, 0x004C, kH54}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215},
    {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6},
    {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218},
    {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN1101, 0x004A, kH6}, {kN1102, 0x0071, kH21}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26},
    {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN1103, 0x00E3, kH25}, {kN542, 0x8142, nullptr},
    {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN1104, 0x0070, kH21}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54},
    {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25},
    {kN1105, 0x0044, kH84}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr},
    {kN559, 0x014E, kH228}, {kN1106, 0x0005, kH25}, {kN1107, 0x01E3, kH27}, {kN1108, 0x01E4, kH28},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN1109, 0x0000, kH26}, {kN1110, 0x015A, kH64}, {kN1111, 0x01E1, kH65},
    {kN1112, 0x015B, kH63}, {kN1113, 0x0020, kH21}, {kN1114, 0x00A9, kH26}, {kN565, 0x0124, kH231},
    {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr},
    {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN1115, 0x0072, kH21}, {kN1116, 0x0026, kH238},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN580, 0x003A, kH240}, {kN582, 0x0161, kH242},
    {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr},
    {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0},
    {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN1004, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN1117, 0x0146, kH212}, {kN650, 0x0168, kH19},
    {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr},
    {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr},
    {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr},
    {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr},
    {kN667, 0x912C, nullptr}, {kN1118, 0x0120, kH41}, {kN1119, 0x011D, kH41}, {kN669, 0x012C, kH266},
    {kN670, 0x00B1, kH267}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr},
    {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272},
    {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr},
    {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN1120, 0x00B7, kH25}, {kN686, 0x80CA, nullptr},
    {kN687, 0x90CA, nullptr}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN1121, 0x0151, kH268},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN1122, 0x0014, kH0}, {kN697, 0x0156, kH92}, {kN699, 0x01D0, kH278},
    {kN1123, 0x00D8, kH279}, {kN702, 0x01B2, kH281}, {kN1124, 0x001C, kH221}, {kN1125, 0x0065, kH187},
    {kN1126, 0x0066, kH342}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284},
    {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN1127, 0x0077, kH288},
    {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN769, 0x00CE, kH133}, {kN1128, 0x0049, kH84}, {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr},
    {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr},
    {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6},
    {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6},
    {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr},
    {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6},
    {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr},
    {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63},
    {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311},
    {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr},
    {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr},
    {kN813, 0x80DC, nullptr}, {kN1129, 0x0001, kH192}, {kN1130, 0x01E0, kH193}, {kN1131, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN1132, 0x0004, kH25},
    {kN1133, 0x0159, kH319}, {kN1134, 0x01E2, kH320}, {kN1135, 0x00E4, kH322}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN1136, 0x0158, kH318},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN836, 0x016E, kH26},
    {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205},
    {kN1137, 0x001F, kH224}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN1138, 0x0078, kH317}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323},
    {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN1139, 0x0076, kH21}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN1140, 0x003C, kH280}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN1141, 0x0042, kH333},
    {kN1142, 0x008D, kH334}, {kN870, 0x00B3, kH328}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331},
    {kN1143, 0x0030, kH329}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21},
    {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21},
    {kN881, 0x017A, kH84}, {kN884, 0x014C, kH47}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN1144, 0x003E, kH208}, {kN893, 0x014B, kH335}, {kN1145, 0x00C5, kH295}, {kN1146, 0x007C, kH133},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN906, 0x00CC, kH104}, {kN1147, 0x0038, kH275}, {kN1148, 0x000B, kH241},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN1149, 0x0039, kH155}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN1150, 0x003B, kH265}, {kN1151, 0x0022, kH6},
    {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159},
    {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr},
    {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr},
    {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr},
    {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347},
    {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr},
    {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr},
    {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6},
    {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr},
    {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352},
    {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353},
    {kN971, 0x01AE, kH354}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // German
    {kN0, 0x801E, nullptr}, {kN1152, 0x00D5, kH295}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1},
    {kN3, 0x01D5, kH2}, {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0},
    {kN7, 0x8067, kH4}, {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4},
    {kN11, 0x005E, kH6}, {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8},
    {kN15, 0x8186, nullptr}, {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10},
    {kN19, 0x804B, nullptr}, {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr},
    {kN23, 0x9141, nullptr}, {kN1062, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN1153, 0x0000, kH26},
    {kN1154, 0x00A9, kH26}, {kN1155, 0x015B, kH63}, {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr},
    {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17},
    {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18},
    {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr},
    {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr},
    {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22},
    {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23},
    {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr},
    {kN1156, 0x00D4, kH295}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30},
    {kN1157, 0x004E, kH248}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN1158, 0x0156, kH92},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN1159, 0x0038, kH275}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr},
    {kN98, 0x90A6, nullptr}, {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr},
    {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr},
    {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr},
    {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84},
    {kN1032, 0x0041, kH82}, {kN1160, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87},
    {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89},
    {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34},
    {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr}, {kN202, 0x807E, nullptr},
    {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95},
    {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr},
    {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr},
    {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86},
    {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102},
    {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86},
    {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106},
    {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86},
    {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86},
    {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr},
    {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr},
    {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr},
    {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6},
    {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr},
    {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109},
    {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120},
    {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN1161, 0x0077, kH288}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0},
    {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126},
    {kN280, 0x019F, kH0}, {kN1162, 0x00B8, kH0}, {kN1163, 0x0023, kH6}, {kN282, 0x0085, kH127},
    {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr},
    {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr},
    {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6},
    {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6},
    {kN299, 0x91BF, kH131}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN1164, 0x007C, kH133},
    {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN356, 0x0086, kH127},
    {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr},
    {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr},
    {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr},
    {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr},
    {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158},
    {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158},
    {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr},
    {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr},
    {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr},
    {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN1165, 0x0019, kH0},
    {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162},
    {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166},
    {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169},
    {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173},
    {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177},
    {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN1166, 0x0076, kH21},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN1167, 0x0157, kH92},
    {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN1168, 0x0071, kH21}, {kN1169, 0x0072, kH21},
    {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25},
    {kN429, 0x00B5, kH184}, {kN1170, 0x00DD, kH6}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190},
    {kN442, 0x0121, kH191}, {kN1171, 0x00FC, kH154}, {kN1172, 0x0075, kH122}, {kN1173, 0x003E, kH208},
    {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194},
    {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194},
    {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197},
    {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195},
    {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN1174, 0x0094, kH199}, {kN464, 0x00F4, kH200},
    {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr},
    {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204},
    {kN473, 0x9037, kH111}, {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207},
    {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209}, {kN485, 0x00BE, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN1175, 0x007E, kH209}, {kN1176, 0x0003, kH209},
    {kN491, 0x0177, kH21}, {kN1177, 0x0081, kH209}, {kN1178, 0x0002, kH209}, {kN1179, 0x007F, kH209},
    {kN1180, 0x0080, kH209}, {kN1181, 0x0045, kH84}, {kN1182, 0x004A, kH6}, {kN492, 0x805C, kH6},
    {kN1183, 0x0145, kH212}, {kN1184, 0x0146, kH212}, {kN1185, 0x0070, kH21}, {kN493, 0x0142, kH25},
    {kN1186, 0x00C5, kH295}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN497, 0x00EE, kH6},
    {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213}, {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108},
    {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr},
    {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217},
    {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0},
    {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN1187, 0x0020, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107},
    {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223},
    {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN1188, 0x0005, kH25}, {kN1189, 0x01E3, kH27},
    {kN1190, 0x01E4, kH28}, {kN552, 0x00A5, kH62}, {kN1191, 0x014A, kH25}, {kN1192, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN1193, 0x0053, kH54}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209},
    {kN564, 0x007A, kH230}, {kN1194, 0x000B, kH241}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232},
    {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6},
    {kN1195, 0x0026, kH238}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr},
    {kN580, 0x003A, kH240}, {kN582, 0x0161, kH242}, {kN1196, 0x000A, kH6}, {kN1197, 0x0120, kH41},
    {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr},
    {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0},
    {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247},
    {kN1198, 0x0025, kH16}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249},
    {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr},
    {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr},
    {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr},
    {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr},
    {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255},
    {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr},
    {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257},
    {kN627, 0x9140, nullptr}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN1199, 0x0151, kH268}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN1200, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN689, 0x801C, kH274},
    {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN694, 0x0147, kH276},
    {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN699, 0x01D0, kH278}, {kN1123, 0x00D8, kH279},
    {kN702, 0x01B2, kH281}, {kN1046, 0x0074, kH213}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283},
    {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr},
    {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN1201, 0x0027, kH227},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN723, 0x00D1, kH214}, {kN1202, 0x003B, kH265}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr},
    {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN1203, 0x001B, kH295}, {kN741, 0x8004, kH6},
    {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300},
    {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr},
    {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr},
    {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr},
    {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr},
    {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr},
    {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr}, {kN769, 0x00CE, kH133}, {kN1204, 0x0049, kH84},
    {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306},
    {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr},
    {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr},
    {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr},
    {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293},
    {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr},
    {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr},
    {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310},
    {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6},
    {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr},
    {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr},
    {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN1205, 0x0009, kH52}, {kN1206, 0x004D, kH54},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN831, 0x01A0, kH0},
    {kN1207, 0x000C, kH25}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN1208, 0x0047, kH84}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr},
    {kN843, 0x80DA, nullptr}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN1209, 0x0052, kH133}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN1210, 0x0004, kH25},
    {kN1211, 0x00E4, kH322}, {kN1212, 0x0159, kH319}, {kN1213, 0x01E2, kH320}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN1214, 0x0066, kH342},
    {kN859, 0x008F, kH324}, {kN1215, 0x00A2, kH21}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr},
    {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr}, {kN1216, 0x0043, kH84}, {kN864, 0x0011, kH0},
    {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326},
    {kN869, 0x012D, kH327}, {kN1217, 0x001F, kH224}, {kN1218, 0x0158, kH318}, {kN870, 0x00B3, kH328},
    {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN884, 0x014C, kH47},
    {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr},
    {kN891, 0x0032, kH182}, {kN893, 0x014B, kH335}, {kN896, 0x013C, kH336}, {kN1219, 0x0056, kH209},
    {kN1220, 0x0024, kH16}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337},
    {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN1221, 0x011D, kH41},
    {kN904, 0x80C9, nullptr}, {kN906, 0x00CC, kH104}, {kN909, 0x016F, kH26}, {kN1222, 0x002E, kH25},
    {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr},
    {kN914, 0x00DE, kH339}, {kN1223, 0x0040, kH222}, {kN1224, 0x0150, kH57}, {kN1225, 0x001C, kH221},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN1226, 0x001A, kH0}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343},
    {kN1227, 0x0064, kH49}, {kN1228, 0x0022, kH6}, {kN927, 0x8095, kH344}, {kN1229, 0x0078, kH317},
    {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN1230, 0x0001, kH192}, {kN1231, 0x01E0, kH193},
    {kN1232, 0x0021, kH21}, {kN931, 0x00AC, kH114}, {kN1233, 0x001E, kH290}, {kN932, 0x80A4, nullptr},
    {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr},
    {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103},
    {kN1234, 0x0046, kH345}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN1235, 0x0014, kH0}, {kN1236, 0x0065, kH187},
    {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356},
    {kN975, 0x01B5, kH102}, {kN976, 0x01B0, kH357}, {kN1237, 0x006F, kH0}, {kN1238, 0x0008, kH52},
    {kN1239, 0x004C, kH54}, {kN1240, 0x0042, kH333}, {kN1241, 0x008D, kH334}, {kN1242, 0x007D, kH42},
    {kN1243, 0x003C, kH280}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359}, {kN1244, 0x003F, kH6},
    {kN1245, 0x0039, kH155}, {kN1246, 0x015A, kH64}, {kN1247, 0x01E1, kH65},
    // Hungarian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr},
    {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31},
    {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33},
    {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr},
    {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40},
    {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr},
    {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr},
    {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44},
    {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47},
    {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63},
    {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66},
    {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66},
    {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68},
    {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70},
    {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74},
    {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77},
    {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60},
    {kN1248, 0x0000, kH26}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119},
    {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123},
    {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133},
    {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119},
    {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN1249, 0x0066, kH342}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN1250, 0x0001, kH192},
    {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34},
    {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr},
    {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84},
    {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321},
    {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323},
    {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324}, {kN1251, 0x0004, kH25},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN924, 0x00ED, kH108},
    {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345},
    {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr},
    {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr},
    {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103},
    {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr},
    {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50},
    {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349},
    {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6},
    {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr},
    {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351},
    {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr},
    {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354}, {kN972, 0x0045, kH84},
    {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102}, {kN976, 0x01B0, kH357},
    {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359}, {kN1252, 0x0005, kH25},
    // Italian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN1253, 0x004A, kH6}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN1254, 0x0045, kH84},
    {kN1255, 0x0076, kH21}, {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6},
    {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6},
    {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr},
    {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19},
    {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN1256, 0x001B, kH295},
    {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22},
    {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23},
    {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr},
    {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27},
    {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0},
    {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36},
    {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6},
    {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38},
    {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41},
    {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN1257, 0x0065, kH187},
    {kN1258, 0x0066, kH342}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN1259, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN1260, 0x0040, kH222},
    {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN1261, 0x0000, kH26},
    {kN1262, 0x015A, kH64}, {kN1263, 0x00A9, kH26}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN145, 0x015B, kH63},
    {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66},
    {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62},
    {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr},
    {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71},
    {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75},
    {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78},
    {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN988, 0x0041, kH82},
    {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr},
    {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81},
    {kN182, 0x9028, nullptr}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85},
    {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN1264, 0x0074, kH213}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86},
    {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102},
    {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86},
    {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106},
    {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86},
    {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86},
    {kN991, 0x0024, kH16}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110},
    {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr},
    {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr},
    {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113},
    {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116},
    {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr},
    {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40},
    {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121},
    {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126},
    {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN994, 0x0023, kH6},
    {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51},
    {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6},
    {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6},
    {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132},
    {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6},
    {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135},
    {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7},
    {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138},
    {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr},
    {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr},
    {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr},
    {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143},
    {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr},
    {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145},
    {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147},
    {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6},
    {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150},
    {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127},
    {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62},
    {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155},
    {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr},
    {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr},
    {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr},
    {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158},
    {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158},
    {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr},
    {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr},
    {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr},
    {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25},
    {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163},
    {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19},
    {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170},
    {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174},
    {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166},
    {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN1265, 0x0043, kH84}, {kN420, 0x80C6, kH180},
    {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr},
    {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25},
    {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34},
    {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186},
    {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190},
    {kN442, 0x0121, kH191}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN1266, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN500, 0x00D0, kH214},
    {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215},
    {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6},
    {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218},
    {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220},
    {kN518, 0x001C, kH221}, {kN1267, 0x0020, kH21}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr},
    {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr},
    {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr},
    {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr},
    {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN1268, 0x0071, kH21}, {kN537, 0x0007, kH25},
    {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN1269, 0x0005, kH25},
    {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN1270, 0x0044, kH84},
    {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26},
    {kN1271, 0x0070, kH21}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN556, 0x8106, nullptr},
    {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229},
    {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230},
    {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr},
    {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN1116, 0x0026, kH238},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241},
    {kN582, 0x0161, kH242}, {kN1272, 0x0025, kH16}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr},
    {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0},
    {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245},
    {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN1273, 0x00DD, kH6},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258},
    {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259},
    {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260},
    {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr},
    {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263},
    {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264},
    {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr},
    {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr},
    {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr},
    {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265},
    {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21},
    {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr},
    {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277},
    {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279},
    {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283},
    {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr},
    {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr},
    {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr},
    {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50},
    {kN721, 0x0037, kH293}, {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr},
    {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298},
    {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301},
    {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr},
    {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr},
    {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr},
    {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr},
    {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304},
    {kN767, 0x91A4, nullptr}, {kN1007, 0x0001, kH192}, {kN1274, 0x01E0, kH193}, {kN768, 0x0052, kH133},
    {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr},
    {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr},
    {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6},
    {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6},
    {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr},
    {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6},
    {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr},
    {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63},
    {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311},
    {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr},
    {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr},
    {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0},
    {kN1275, 0x0073, kH213}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN1276, 0x0004, kH25},
    {kN1277, 0x0159, kH319}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr},
    {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr},
    {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316},
    {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25},
    {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN1278, 0x001F, kH224},
    {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317},
    {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328},
    {kN1279, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN893, 0x014B, kH335}, {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209},
    {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6},
    {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN906, 0x00CC, kH104},
    {kN1280, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN1281, 0x0022, kH6}, {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr},
    {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr},
    {kN922, 0x8070, kH341}, {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343},
    {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159},
    {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr},
    {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr},
    {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr},
    {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347},
    {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr},
    {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr},
    {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6},
    {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr},
    {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352},
    {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353},
    {kN971, 0x01AE, kH354}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Japanese
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x00CC, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119},
    {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123},
    {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133},
    {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119},
    {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr},
    {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137},
    {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr},
    {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr},
    {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142},
    {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143},
    {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr},
    {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr},
    {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146},
    {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6},
    {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr},
    {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152},
    {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127},
    {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr},
    {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157},
    {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr},
    {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr},
    {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr},
    {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr},
    {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158},
    {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158},
    {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158},
    {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119},
    {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162},
    {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166},
    {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169},
    {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173},
    {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177},
    {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180},
    {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr},
    {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25},
    {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34},
    {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186},
    {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192}, {kN444, 0x01E0, kH193},
    {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194},
    {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194},
    {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197},
    {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195},
    {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200},
    {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr},
    {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204},
    {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206},
    {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209},
    {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209},
    {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210},
    {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21}, {kN1282, 0x00D7, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25},
    {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr},
    {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr},
    {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr},
    {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342}, {kN924, 0x00ED, kH108},
    {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345},
    {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr},
    {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr},
    {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103},
    {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr},
    {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50},
    {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349},
    {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6},
    {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr},
    {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351},
    {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr},
    {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354}, {kN972, 0x0045, kH84},
    {kN973, 0x01C3, kH355}, {kN1283, 0x000D, kH104}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Korean
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Norwegian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN1284, 0x0000, kH26},
    {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6},
    {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17},
    {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr},
    {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20},
    {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0},
    {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr},
    {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24},
    {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN144, 0x00A9, kH26},
    {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119},
    {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123},
    {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133},
    {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN1285, 0x0066, kH342}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN1286, 0x0005, kH25}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19},
    {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182},
    {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34},
    {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr},
    {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84},
    {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN1021, 0x0001, kH192}, {kN441, 0x0167, kH190},
    {kN442, 0x0121, kH191}, {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194},
    {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195},
    {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194},
    {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194},
    {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208},
    {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209},
    {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209},
    {kN491, 0x0177, kH21}, {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211},
    {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25},
    {kN499, 0x0073, kH213}, {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21},
    {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr},
    {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217},
    {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0},
    {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221},
    {kN519, 0x0070, kH21}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr},
    {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr},
    {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr},
    {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr},
    {kN535, 0x9055, nullptr}, {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26},
    {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr},
    {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225},
    {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54},
    {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25},
    {kN555, 0x0044, kH84}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr},
    {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209},
    {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232},
    {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6},
    {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236},
    {kN575, 0x0128, kH237}, {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr},
    {kN579, 0x004A, kH6}, {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242},
    {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr},
    {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0},
    {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247},
    {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249},
    {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr},
    {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr},
    {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr},
    {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr},
    {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255},
    {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr},
    {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257},
    {kN627, 0x9140, nullptr}, {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr},
    {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr},
    {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr},
    {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr},
    {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62},
    {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19},
    {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr},
    {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr},
    {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr},
    {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr},
    {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267},
    {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr},
    {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272},
    {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr},
    {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr},
    {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276},
    {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6},
    {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281},
    {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285},
    {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287},
    {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290},
    {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292},
    {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr},
    {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298},
    {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301},
    {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr},
    {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr},
    {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr},
    {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr},
    {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304},
    {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84},
    {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306},
    {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr},
    {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr},
    {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr},
    {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293},
    {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr},
    {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr},
    {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310},
    {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6},
    {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr},
    {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212},
    {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0},
    {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220},
    {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26},
    {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr},
    {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr},
    {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN1287, 0x0004, kH25}, {kN854, 0x00E4, kH322},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr},
    {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325},
    {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328},
    {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Polish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr},
    {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31},
    {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33},
    {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr},
    {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40},
    {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr},
    {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr},
    {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44},
    {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47},
    {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26}, {kN144, 0x00A9, kH26},
    {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119},
    {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123},
    {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133},
    {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119},
    {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr},
    {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137},
    {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr},
    {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr},
    {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142},
    {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143},
    {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr},
    {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr},
    {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146},
    {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6},
    {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr},
    {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152},
    {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127},
    {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr},
    {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157},
    {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr},
    {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr},
    {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr},
    {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr},
    {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158},
    {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158},
    {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158},
    {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119},
    {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162},
    {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166},
    {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169},
    {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173},
    {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177},
    {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180},
    {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr},
    {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25},
    {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34},
    {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186},
    {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194},
    {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194},
    {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194},
    {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194},
    {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197},
    {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201},
    {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr},
    {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111},
    {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207},
    {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209},
    {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209},
    {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209},
    {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21}, {kN1288, 0x0001, kH192}, {kN492, 0x805C, kH6},
    {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212},
    {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213}, {kN500, 0x00D0, kH214},
    {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr},
    {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216},
    {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0},
    {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219},
    {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21}, {kN520, 0x817E, nullptr},
    {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr},
    {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr},
    {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr},
    {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN536, 0x0040, kH222},
    {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107},
    {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223},
    {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26},
    {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62},
    {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84}, {kN556, 0x8106, nullptr},
    {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229},
    {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230},
    {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr},
    {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235},
    {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN576, 0x0026, kH238},
    {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6}, {kN580, 0x003A, kH240},
    {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr},
    {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0},
    {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245},
    {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr},
    {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr},
    {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251},
    {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr},
    {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253},
    {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254},
    {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr},
    {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr},
    {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN628, 0x0025, kH16},
    {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258},
    {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259},
    {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260},
    {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr},
    {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263},
    {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264},
    {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr},
    {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr},
    {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr},
    {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265},
    {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21},
    {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr},
    {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277},
    {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279},
    {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283},
    {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr},
    {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr},
    {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr},
    {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50},
    {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294},
    {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295},
    {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr},
    {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54},
    {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr},
    {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299},
    {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr},
    {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr},
    {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr},
    {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr},
    {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr},
    {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133},
    {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr},
    {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr},
    {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6},
    {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6},
    {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr},
    {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6},
    {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr},
    {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63},
    {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311},
    {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr},
    {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr},
    {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0},
    {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312},
    {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr},
    {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314},
    {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315},
    {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26},
    {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205},
    {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317},
    {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN1018, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321},
    {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323},
    {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209},
    {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0},
    {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326},
    {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330},
    {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21},
    {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21},
    {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47},
    {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr},
    {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21},
    {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336},
    {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337},
    {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr},
    {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25},
    {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr},
    {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr},
    {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr},
    {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188},
    {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345},
    {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr},
    {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr},
    {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346},
    {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr},
    {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr},
    {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350},
    {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr},
    {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr},
    {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr},
    {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr},
    {kN1289, 0x0066, kH342}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354}, {kN972, 0x0045, kH84},
    {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102}, {kN976, 0x01B0, kH357},
    {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359}, {kN1290, 0x0005, kH25},
    // Romanian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Russian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN31, 0x807D, nullptr}, {kN32, 0x81D5, nullptr},
    {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17}, {kN36, 0x90AA, kH17},
    {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17}, {kN40, 0x0106, kH18},
    {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr}, {kN44, 0x90D4, nullptr},
    {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr}, {kN48, 0x900C, nullptr},
    {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0}, {kN52, 0x80D5, kH22},
    {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0}, {kN56, 0x0061, kH23},
    {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr}, {kN60, 0x9143, nullptr},
    {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27},
    {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0},
    {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36},
    {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6},
    {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38},
    {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41},
    {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr},
    {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr},
    {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45},
    {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48},
    {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr},
    {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr},
    {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52},
    {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55},
    {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56}, {kN130, 0x0115, kH58},
    {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59},
    {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr},
    {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0},
    {kN143, 0x0000, kH26}, {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64},
    {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66},
    {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62},
    {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr},
    {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71},
    {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75},
    {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78},
    {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr},
    {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr},
    {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115},
    {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118}, {kN264, 0x01A8, kH119},
    {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr}, {kN268, 0x81D0, nullptr},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122}, {kN272, 0x006E, kH123},
    {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54},
    {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51},
    {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6},
    {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6},
    {kN294, 0x8097, kH6}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6},
    {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133},
    {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136},
    {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr},
    {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139},
    {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr},
    {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141},
    {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr},
    {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95},
    {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144},
    {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr},
    {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146},
    {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr},
    {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr},
    {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153},
    {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr},
    {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156},
    {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr},
    {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr},
    {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr},
    {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr},
    {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr},
    {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158},
    {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158},
    {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159},
    {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25},
    {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164},
    {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167},
    {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171},
    {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175},
    {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178},
    {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19},
    {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182},
    {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34},
    {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr},
    {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN445, 0x018F, kH194},
    {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194},
    {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194},
    {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194},
    {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197},
    {kN463, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202},
    {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203},
    {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208},
    {kN479, 0x0081, kH209}, {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209},
    {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209},
    {kN491, 0x0177, kH21}, {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211},
    {kN495, 0x91B4, nullptr}, {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21}, {kN504, 0x80F0, nullptr},
    {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216},
    {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0},
    {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219},
    {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr},
    {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr},
    {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr},
    {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr},
    {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227},
    {kN554, 0x014A, kH25}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr},
    {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209},
    {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232},
    {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6},
    {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236},
    {kN575, 0x0128, kH237}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN580, 0x003A, kH240},
    {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr},
    {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0},
    {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245},
    {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN596, 0x808B, nullptr},
    {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr}, {kN600, 0x80E3, nullptr},
    {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr}, {kN604, 0x8001, kH251},
    {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr}, {kN608, 0x80BC, nullptr},
    {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr}, {kN612, 0x813E, kH253},
    {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr}, {kN616, 0x813F, kH254},
    {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr}, {kN620, 0x81CA, nullptr},
    {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256}, {kN624, 0x8163, nullptr},
    {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr}, {kN629, 0x808E, nullptr},
    {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258},
    {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr},
    {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr},
    {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262},
    {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55},
    {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr},
    {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr},
    {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr},
    {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr},
    {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266},
    {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr},
    {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271},
    {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr},
    {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25},
    {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274},
    {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275},
    {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92},
    {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280},
    {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284},
    {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286},
    {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN851, 0x01E2, kH320}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321},
    {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323},
    {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr},
    {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0},
    {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327},
    {kN870, 0x00B3, kH328}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332},
    {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0},
    {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333},
    {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN893, 0x014B, kH335}, {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209},
    {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6},
    {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN906, 0x00CC, kH104},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN924, 0x00ED, kH108},
    {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344}, {kN928, 0x0046, kH345},
    {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114}, {kN932, 0x80A4, nullptr},
    {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr}, {kN936, 0x80A3, nullptr},
    {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18}, {kN940, 0x005B, kH103},
    {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr}, {kN944, 0x811B, nullptr},
    {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348}, {kN948, 0x8162, kH50},
    {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr}, {kN952, 0x8182, kH349},
    {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr}, {kN956, 0x819D, kH6},
    {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr}, {kN960, 0x91A1, nullptr},
    {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr}, {kN964, 0x8180, kH351},
    {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr}, {kN968, 0x90C7, nullptr},
    {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354}, {kN973, 0x01C3, kH355},
    {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102}, {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358},
    {kN978, 0x0144, kH359}, {kN1291, 0x0066, kH342}, {kN1292, 0x0045, kH84}, {kN1293, 0x0065, kH187},
    {kN1294, 0x0041, kH82}, {kN1295, 0x0043, kH84}, {kN1296, 0x0020, kH21}, {kN1297, 0x0001, kH192},
    {kN1298, 0x01E0, kH193}, {kN1299, 0x0021, kH21}, {kN1300, 0x0024, kH16}, {kN1301, 0x0025, kH16},
    {kN1302, 0x001D, kH198}, {kN1303, 0x0022, kH6}, {kN1304, 0x0073, kH213}, {kN1305, 0x0023, kH6},
    {kN1306, 0x0007, kH25}, {kN1307, 0x0044, kH84}, {kN1308, 0x0006, kH25}, {kN1309, 0x0026, kH238},
    {kN1310, 0x001B, kH295}, {kN1311, 0x0040, kH222}, {kN1312, 0x0074, kH213}, {kN1313, 0x0071, kH21},
    {kN1314, 0x001F, kH224}, {kN1315, 0x00DD, kH6}, {kN1316, 0x0076, kH21}, {kN1317, 0x0005, kH25},
    {kN1318, 0x0070, kH21}, {kN1319, 0x0004, kH25}, {kN1320, 0x0159, kH319}, {kN1321, 0x0150, kH57},
    {kN1322, 0x004A, kH6}, {kN1323, 0x0030, kH329}, {kN1324, 0x81BF, kH131},
    // Spanish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN1325, 0x004A, kH6}, {kN1326, 0x003F, kH6}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14},
    {kN27, 0x902B, nullptr}, {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr}, {kN1327, 0x0045, kH84}, {kN69, 0x0170, kH0},
    {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31},
    {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0},
    {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36},
    {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6}, {kN1328, 0x001C, kH221},
    {kN1329, 0x0065, kH187}, {kN1330, 0x0066, kH342}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6},
    {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6},
    {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40}, {kN1331, 0x006F, kH0}, {kN1332, 0x007D, kH42},
    {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr},
    {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr},
    {kN1333, 0x0079, kH21}, {kN1334, 0x0040, kH222}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN1335, 0x0009, kH52}, {kN1336, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN983, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN1337, 0x0000, kH26}, {kN1338, 0x015B, kH63}, {kN1339, 0x015A, kH64},
    {kN1340, 0x01E1, kH65}, {kN1341, 0x00A9, kH26}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84},
    {kN187, 0x002A, kH86}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN1342, 0x0074, kH213},
    {kN216, 0x005A, kH19}, {kN1343, 0x004E, kH248}, {kN1344, 0x000C, kH25}, {kN217, 0x013E, kH25},
    {kN218, 0x00EB, kH86}, {kN989, 0x0043, kH84}, {kN219, 0x00A1, kH100}, {kN1345, 0x0046, kH345},
    {kN1346, 0x00DB, kH12}, {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102},
    {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86},
    {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106},
    {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86},
    {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86},
    {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr},
    {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr},
    {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr},
    {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN1347, 0x0064, kH49},
    {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114}, {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116},
    {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117}, {kN1348, 0x007C, kH133}, {kN260, 0x00E1, kH6},
    {kN261, 0x80F3, nullptr}, {kN1349, 0x0019, kH0}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN1350, 0x0081, kH209}, {kN1351, 0x007E, kH209}, {kN1352, 0x0003, kH209},
    {kN1353, 0x0002, kH209}, {kN1354, 0x0080, kH209}, {kN1355, 0x0076, kH21}, {kN1356, 0x007F, kH209},
    {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124},
    {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125}, {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126},
    {kN278, 0x9023, kH126}, {kN1357, 0x001F, kH224}, {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0},
    {kN994, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128}, {kN1358, 0x0041, kH82},
    {kN1359, 0x008C, kH85}, {kN1360, 0x0008, kH52}, {kN1361, 0x004C, kH54}, {kN284, 0x8090, kH129},
    {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr},
    {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6},
    {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132},
    {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131}, {kN301, 0x91DB, kH6},
    {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135},
    {kN306, 0x000E, kH136}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr},
    {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139},
    {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr},
    {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141},
    {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr},
    {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95},
    {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144},
    {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr},
    {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146},
    {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr},
    {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr},
    {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN1362, 0x00FC, kH154},
    {kN354, 0x8087, kH153}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr},
    {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN1363, 0x0157, kH92},
    {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182},
    {kN1364, 0x0052, kH133}, {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184},
    {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6},
    {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN1365, 0x0047, kH84},
    {kN1366, 0x008D, kH334}, {kN1367, 0x00DD, kH6}, {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189},
    {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN1368, 0x0075, kH122}, {kN445, 0x018F, kH194},
    {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194}, {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194},
    {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194}, {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194},
    {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196}, {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194},
    {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194}, {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197},
    {kN1266, 0x001D, kH198}, {kN1369, 0x0094, kH199}, {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201},
    {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111}, {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr},
    {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203}, {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111},
    {kN475, 0x0137, kH205}, {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN482, 0x01A4, kH0},
    {kN483, 0x00C6, kH209}, {kN485, 0x00BE, kH209}, {kN487, 0x01A5, kH0}, {kN488, 0x015E, kH210},
    {kN489, 0x0069, kH209}, {kN491, 0x0177, kH21}, {kN1370, 0x0073, kH213}, {kN1371, 0x00D8, kH279},
    {kN492, 0x805C, kH6}, {kN1372, 0x0145, kH212}, {kN1373, 0x0146, kH212}, {kN493, 0x0142, kH25},
    {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr}, {kN1374, 0x0020, kH21}, {kN497, 0x00EE, kH6},
    {kN498, 0x01DB, kH25}, {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN503, 0x00D3, kH21},
    {kN1375, 0x00A2, kH21}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr},
    {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217},
    {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0},
    {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN520, 0x817E, nullptr},
    {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr},
    {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr},
    {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr},
    {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr}, {kN537, 0x0007, kH25},
    {kN538, 0x016A, kH26}, {kN1376, 0x0071, kH21}, {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107},
    {kN1377, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN1378, 0x0044, kH84},
    {kN544, 0x807A, kH223}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26},
    {kN1271, 0x0070, kH21}, {kN1379, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN1380, 0x014A, kH25}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr},
    {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25},
    {kN1381, 0x011D, kH41}, {kN1382, 0x0120, kH41}, {kN562, 0x0083, kH209}, {kN564, 0x007A, kH230},
    {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr},
    {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN1383, 0x0026, kH238}, {kN1384, 0x000A, kH6},
    {kN571, 0x01BD, kH234}, {kN1385, 0x0072, kH21}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr},
    {kN580, 0x003A, kH240}, {kN1386, 0x0042, kH333}, {kN582, 0x0161, kH242}, {kN1272, 0x0025, kH16},
    {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr},
    {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0},
    {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258},
    {kN633, 0x9007, kH258}, {kN1387, 0x003B, kH265}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN1388, 0x0151, kH268}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN1389, 0x00B7, kH25}, {kN1390, 0x0005, kH25}, {kN1391, 0x01E3, kH27}, {kN1392, 0x01E4, kH28},
    {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN1393, 0x0156, kH92}, {kN1394, 0x0014, kH0}, {kN699, 0x01D0, kH278},
    {kN702, 0x01B2, kH281}, {kN1395, 0x001B, kH295}, {kN1396, 0x00D4, kH295}, {kN1397, 0x00D5, kH295},
    {kN1398, 0x0077, kH288}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284},
    {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286},
    {kN710, 0x8190, kH287}, {kN1399, 0x001E, kH290}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289},
    {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN1400, 0x0027, kH227},
    {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN769, 0x00CE, kH133}, {kN1401, 0x0049, kH84}, {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr},
    {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr},
    {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6},
    {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6},
    {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr},
    {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6},
    {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr},
    {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63},
    {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311},
    {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr},
    {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr},
    {kN813, 0x80DC, nullptr}, {kN1129, 0x0001, kH192}, {kN1402, 0x01E0, kH193}, {kN1403, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315},
    {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25},
    {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr},
    {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN1404, 0x0158, kH318}, {kN1018, 0x0004, kH25}, {kN1405, 0x00E4, kH322},
    {kN1406, 0x0159, kH319}, {kN1407, 0x01E2, kH320}, {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321},
    {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323},
    {kN1408, 0x0078, kH317}, {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr},
    {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0},
    {kN1409, 0x003C, kH280}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326},
    {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331},
    {kN1011, 0x0030, kH329}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21},
    {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21},
    {kN881, 0x017A, kH84}, {kN884, 0x014C, kH47}, {kN1410, 0x0056, kH209}, {kN1411, 0x003E, kH208},
    {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr},
    {kN1412, 0x0053, kH54}, {kN891, 0x0032, kH182}, {kN893, 0x014B, kH335}, {kN1413, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337},
    {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr},
    {kN906, 0x00CC, kH104}, {kN1147, 0x0038, kH275}, {kN1012, 0x0021, kH21}, {kN908, 0x002E, kH25},
    {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr},
    {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN1414, 0x0022, kH6}, {kN1415, 0x0039, kH155},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN1416, 0x000B, kH241}, {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343},
    {kN927, 0x8095, kH344}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN1417, 0x0024, kH16}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Swedish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN1418, 0x0000, kH26}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN1419, 0x001B, kH295}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN144, 0x00A9, kH26},
    {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108}, {kN240, 0x01C1, kH109},
    {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111}, {kN244, 0x9036, kH111},
    {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112}, {kN248, 0x90E4, nullptr},
    {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr}, {kN252, 0x80FB, nullptr},
    {kN253, 0x01BE, kH113}, {kN1420, 0x0025, kH16}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN1421, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN1422, 0x00DD, kH6},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN1423, 0x0066, kH342}, {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr},
    {kN507, 0x81A8, nullptr}, {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217},
    {kN511, 0x91B5, nullptr}, {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0},
    {kN515, 0x0033, kH215}, {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221},
    {kN519, 0x0070, kH21}, {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr},
    {kN523, 0x81D6, nullptr}, {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr},
    {kN527, 0x8153, nullptr}, {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr},
    {kN531, 0x8178, nullptr}, {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr},
    {kN535, 0x9055, nullptr}, {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26},
    {kN539, 0x00A3, kH54}, {kN540, 0x01CB, kH107}, {kN1424, 0x0005, kH25}, {kN541, 0x00E3, kH25},
    {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr}, {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224},
    {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25}, {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84},
    {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226}, {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227},
    {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84}, {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr},
    {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228}, {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25},
    {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6}, {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231},
    {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233}, {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr},
    {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234}, {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219},
    {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237}, {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239},
    {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6}, {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241},
    {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243}, {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr},
    {kN586, 0x90D6, nullptr}, {kN1425, 0x0024, kH16}, {kN587, 0x0186, kH34}, {kN588, 0x0188, kH0},
    {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244}, {kN592, 0x01CF, kH245},
    {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248}, {kN1426, 0x0001, kH192},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258},
    {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259},
    {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260},
    {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr},
    {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263},
    {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264},
    {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr},
    {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr},
    {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr},
    {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265},
    {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207},
    {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270},
    {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr},
    {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273},
    {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21},
    {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr},
    {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277},
    {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279},
    {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283},
    {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr},
    {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr},
    {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr},
    {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50},
    {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294},
    {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295},
    {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52},
    {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205},
    {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN1427, 0x0022, kH6},
    {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299},
    {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr},
    {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr},
    {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr},
    {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr},
    {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr},
    {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133},
    {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr},
    {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr},
    {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6},
    {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6},
    {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr},
    {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6},
    {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr},
    {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63},
    {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311},
    {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr},
    {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr},
    {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0},
    {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312},
    {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr},
    {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314},
    {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315},
    {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26},
    {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205},
    {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317},
    {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr},
    {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320}, {kN1061, 0x0004, kH25}, {kN852, 0x81DA, kH321},
    {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25}, {kN856, 0x0130, kH323},
    {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324}, {kN860, 0x0082, kH209},
    {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr}, {kN864, 0x0011, kH0},
    {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325}, {kN868, 0x01B8, kH326},
    {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329}, {kN872, 0x00F3, kH330},
    {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84}, {kN876, 0x0172, kH21},
    {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0}, {kN880, 0x0176, kH21},
    {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334}, {kN884, 0x014C, kH47},
    {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr},
    {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Turkish
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN64, 0x0169, kH26},
    {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29}, {kN68, 0x904E, nullptr},
    {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31}, {kN72, 0x01A9, kH31},
    {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32}, {kN76, 0x0110, kH33},
    {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34}, {kN80, 0x0111, kH35},
    {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6}, {kN84, 0x80AE, kH6},
    {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37}, {kN88, 0x9020, nullptr},
    {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39}, {kN92, 0x00AA, kH40},
    {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43}, {kN96, 0x902E, nullptr},
    {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0}, {kN100, 0x8188, nullptr},
    {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr}, {kN104, 0x009B, kH44},
    {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46}, {kN108, 0x0113, kH47},
    {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21}, {kN112, 0x8034, kH50},
    {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50}, {kN116, 0x8010, nullptr},
    {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51}, {kN120, 0x90A1, nullptr},
    {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr}, {kN124, 0x004D, kH54},
    {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr}, {kN128, 0x019B, kH56},
    {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr}, {kN132, 0x90BF, nullptr},
    {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60}, {kN136, 0x8093, kH61},
    {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr}, {kN140, 0x0133, kH62},
    {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26}, {kN144, 0x00A9, kH26},
    {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65}, {kN148, 0x01C4, kH66},
    {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66}, {kN152, 0x01C8, kH66},
    {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67}, {kN156, 0x903E, kH67},
    {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr}, {kN160, 0x0116, kH69},
    {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72}, {kN164, 0x017F, kH73},
    {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76}, {kN168, 0x01C0, kH77},
    {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79}, {kN172, 0x9114, nullptr},
    {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr}, {kN176, 0x8022, nullptr},
    {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6}, {kN180, 0x817B, kH80},
    {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82}, {kN184, 0x015F, kH83},
    {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86}, {kN188, 0x0043, kH84},
    {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21}, {kN192, 0x0028, kH89},
    {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34}, {kN196, 0x0184, kH34},
    {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr}, {kN200, 0x80E5, nullptr},
    {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93}, {kN204, 0x8187, nullptr},
    {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96}, {kN208, 0x806E, kH97},
    {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr}, {kN212, 0x00FE, kH98},
    {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr}, {kN216, 0x005A, kH19},
    {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100}, {kN220, 0x007B, kH101},
    {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr}, {kN224, 0x901B, nullptr},
    {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103}, {kN228, 0x000D, kH104},
    {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86}, {kN232, 0x002D, kH86},
    {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6}, {kN236, 0x01CA, kH107},
    {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN1428, 0x0066, kH342}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN1429, 0x0001, kH192},
    {kN279, 0x00B8, kH0}, {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127},
    {kN283, 0x0119, kH128}, {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr},
    {kN287, 0x00A6, kH130}, {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr},
    {kN291, 0x90C8, nullptr}, {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6},
    {kN295, 0x81BF, kH131}, {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6},
    {kN299, 0x91BF, kH131}, {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133},
    {kN303, 0x011A, kH134}, {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136},
    {kN307, 0x011D, kH41}, {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr},
    {kN311, 0x901A, nullptr}, {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139},
    {kN315, 0x0135, kH140}, {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr},
    {kN319, 0x91D1, nullptr}, {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141},
    {kN323, 0x9096, nullptr}, {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr},
    {kN327, 0x90E1, nullptr}, {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95},
    {kN331, 0x902A, nullptr}, {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144},
    {kN335, 0x8081, nullptr}, {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr},
    {kN339, 0x8060, kH146}, {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146},
    {kN343, 0x8040, kH148}, {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr},
    {kN347, 0x803F, kH149}, {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr},
    {kN351, 0x008B, kH151}, {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153},
    {kN355, 0x00FC, kH154}, {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr},
    {kN359, 0x81A0, kH108}, {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156},
    {kN363, 0x008A, kH157}, {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr},
    {kN367, 0x8110, nullptr}, {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr},
    {kN371, 0x80C3, nullptr}, {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr},
    {kN375, 0x8111, nullptr}, {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr},
    {kN379, 0x8044, kH158}, {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr},
    {kN383, 0x8184, nullptr}, {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158},
    {kN387, 0x9046, nullptr}, {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158},
    {kN391, 0x90F9, nullptr}, {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159},
    {kN395, 0x011F, kH160}, {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25},
    {kN399, 0x01A3, kH161}, {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164},
    {kN403, 0x0091, kH165}, {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167},
    {kN407, 0x014F, kH168}, {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171},
    {kN411, 0x0154, kH172}, {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175},
    {kN415, 0x0102, kH176}, {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178},
    {kN419, 0x0166, kH179}, {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19},
    {kN423, 0x804C, kH181}, {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182},
    {kN427, 0x0036, kH183}, {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34},
    {kN431, 0x0181, kH0}, {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr},
    {kN435, 0x80D7, kH185}, {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84},
    {kN439, 0x8073, kH188}, {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN1430, 0x0005, kH25}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr},
    {kN631, 0x8056, nullptr}, {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr},
    {kN635, 0x905B, nullptr}, {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr},
    {kN639, 0x80FD, nullptr}, {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr},
    {kN643, 0x8054, kH261}, {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62},
    {kN647, 0x0148, kH212}, {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19},
    {kN651, 0x0013, kH6}, {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr},
    {kN655, 0x81B1, nullptr}, {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr},
    {kN659, 0x81B2, nullptr}, {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr},
    {kN663, 0x81A5, nullptr}, {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr},
    {kN667, 0x912C, nullptr}, {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267},
    {kN671, 0x0151, kH268}, {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr},
    {kN675, 0x010A, kH269}, {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272},
    {kN679, 0x8008, nullptr}, {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr},
    {kN683, 0x9009, nullptr}, {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr},
    {kN687, 0x90CA, nullptr}, {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr},
    {kN691, 0x81BD, nullptr}, {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276},
    {kN695, 0x800A, kH6}, {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6},
    {kN699, 0x01D0, kH278}, {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281},
    {kN703, 0x0092, kH282}, {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285},
    {kN707, 0x81C5, nullptr}, {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287},
    {kN711, 0x0077, kH288}, {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290},
    {kN715, 0x00B0, kH291}, {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292},
    {kN719, 0x0060, kH50}, {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213},
    {kN723, 0x00D1, kH214}, {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0},
    {kN727, 0x0179, kH0}, {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr},
    {kN731, 0x8150, nullptr}, {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296},
    {kN735, 0x907F, nullptr}, {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297},
    {kN739, 0x8011, nullptr}, {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298},
    {kN743, 0x9005, kH298}, {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301},
    {kN747, 0x8091, nullptr}, {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr},
    {kN751, 0x8057, kH302}, {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr},
    {kN755, 0x9131, nullptr}, {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr},
    {kN759, 0x015C, kH303}, {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr},
    {kN763, 0x8136, nullptr}, {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304},
    {kN767, 0x91A4, nullptr}, {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84},
    {kN771, 0x806D, kH305}, {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306},
    {kN775, 0x8041, kH6}, {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr},
    {kN779, 0x9084, nullptr}, {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr},
    {kN783, 0x90BD, nullptr}, {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr},
    {kN787, 0x81CD, nullptr}, {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293},
    {kN791, 0x8026, kH6}, {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr},
    {kN795, 0x80D8, kH6}, {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr},
    {kN799, 0x804D, nullptr}, {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310},
    {kN803, 0x809F, nullptr}, {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6},
    {kN807, 0x009D, kH8}, {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr},
    {kN811, 0x8088, nullptr}, {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0},
    {kN815, 0x000F, kH0}, {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr},
    {kN819, 0x0143, kH25}, {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212},
    {kN823, 0x8027, kH313}, {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr},
    {kN827, 0x80FE, nullptr}, {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0},
    {kN831, 0x01A0, kH0}, {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220},
    {kN835, 0x000C, kH25}, {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26},
    {kN839, 0x0055, kH6}, {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr},
    {kN843, 0x80DA, nullptr}, {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr},
    {kN847, 0x918E, nullptr}, {kN848, 0x818F, nullptr}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN1431, 0x0004, kH25}, {kN886, 0x81AF, nullptr},
    {kN887, 0x81A9, nullptr}, {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54},
    {kN891, 0x0032, kH182}, {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6},
    {kN895, 0x00C5, kH295}, {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6},
    {kN899, 0x80CE, nullptr}, {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6},
    {kN903, 0x00C9, kH338}, {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104},
    {kN907, 0x0021, kH21}, {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25},
    {kN911, 0x016D, kH26}, {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339},
    {kN915, 0x80C5, nullptr}, {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr},
    {kN919, 0x0165, kH340}, {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Indonesian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Vietnamese
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Ukrainian
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
    // Thai
    {kN0, 0x801E, nullptr}, {kN1, 0x0018, kH0}, {kN2, 0x004F, kH1}, {kN3, 0x01D5, kH2},
    {kN4, 0x01D6, kH3}, {kN5, 0x0063, kH0}, {kN6, 0x00E9, kH0}, {kN7, 0x8067, kH4},
    {kN8, 0x8068, kH5}, {kN9, 0x8069, kH5}, {kN10, 0x9067, kH4}, {kN11, 0x005E, kH6},
    {kN12, 0x81DC, kH7}, {kN13, 0x8051, nullptr}, {kN14, 0x0097, kH8}, {kN15, 0x8186, nullptr},
    {kN16, 0x0099, kH9}, {kN17, 0x81C3, nullptr}, {kN18, 0x0098, kH10}, {kN19, 0x804B, nullptr},
    {kN20, 0x8115, nullptr}, {kN21, 0x00FD, kH11}, {kN22, 0x8141, nullptr}, {kN23, 0x9141, nullptr},
    {kN24, 0x00DB, kH12}, {kN25, 0x8076, kH13}, {kN26, 0x802B, kH14}, {kN27, 0x902B, nullptr},
    {kN28, 0x01D2, kH15}, {kN29, 0x01D3, kH15}, {kN30, 0x0024, kH16}, {kN31, 0x807D, nullptr},
    {kN32, 0x81D5, nullptr}, {kN33, 0x80AD, kH6}, {kN34, 0x80AC, kH6}, {kN35, 0x80AA, kH17},
    {kN36, 0x90AA, kH17}, {kN37, 0x80A9, kH6}, {kN38, 0x80AB, kH17}, {kN39, 0x90AB, kH17},
    {kN40, 0x0106, kH18}, {kN41, 0x8085, nullptr}, {kN42, 0x9085, nullptr}, {kN43, 0x80D4, nullptr},
    {kN44, 0x90D4, nullptr}, {kN45, 0x004B, kH19}, {kN46, 0x0051, kH20}, {kN47, 0x800C, nullptr},
    {kN48, 0x900C, nullptr}, {kN49, 0x00D6, kH21}, {kN50, 0x0062, kH0}, {kN51, 0x00E8, kH0},
    {kN52, 0x80D5, kH22}, {kN53, 0x90D5, nullptr}, {kN54, 0x8125, nullptr}, {kN55, 0x0012, kH0},
    {kN56, 0x0061, kH23}, {kN57, 0x00EA, kH0}, {kN58, 0x8050, kH24}, {kN59, 0x9050, nullptr},
    {kN60, 0x9143, nullptr}, {kN61, 0x8189, nullptr}, {kN62, 0x010D, kH25}, {kN63, 0x0005, kH25},
    {kN64, 0x0169, kH26}, {kN65, 0x01E3, kH27}, {kN66, 0x01E4, kH28}, {kN67, 0x804E, kH29},
    {kN68, 0x904E, nullptr}, {kN69, 0x0170, kH0}, {kN70, 0x8000, kH30}, {kN71, 0x01AC, kH31},
    {kN72, 0x01A9, kH31}, {kN73, 0x01AA, kH31}, {kN74, 0x01AB, kH31}, {kN75, 0x010E, kH32},
    {kN76, 0x0110, kH33}, {kN77, 0x0189, kH0}, {kN78, 0x018B, kH34}, {kN79, 0x018A, kH34},
    {kN80, 0x0111, kH35}, {kN81, 0x802D, kH36}, {kN82, 0x902D, nullptr}, {kN83, 0x00AD, kH6},
    {kN84, 0x80AE, kH6}, {kN85, 0x80A7, kH6}, {kN86, 0x801F, kH6}, {kN87, 0x8020, kH37},
    {kN88, 0x9020, nullptr}, {kN89, 0x0096, kH38}, {kN90, 0x0059, kH6}, {kN91, 0x8078, kH39},
    {kN92, 0x00AA, kH40}, {kN93, 0x0120, kH41}, {kN94, 0x007D, kH42}, {kN95, 0x802E, kH43},
    {kN96, 0x902E, nullptr}, {kN97, 0x80A6, nullptr}, {kN98, 0x90A6, nullptr}, {kN99, 0x006F, kH0},
    {kN100, 0x8188, nullptr}, {kN101, 0x815E, nullptr}, {kN102, 0x8120, nullptr}, {kN103, 0x9120, nullptr},
    {kN104, 0x009B, kH44}, {kN105, 0x81B3, kH45}, {kN106, 0x91B3, nullptr}, {kN107, 0x0112, kH46},
    {kN108, 0x0113, kH47}, {kN109, 0x0132, kH48}, {kN110, 0x0064, kH49}, {kN111, 0x00A2, kH21},
    {kN112, 0x8034, kH50}, {kN113, 0x81C1, nullptr}, {kN114, 0x81D4, nullptr}, {kN115, 0x9034, kH50},
    {kN116, 0x8010, nullptr}, {kN117, 0x8003, nullptr}, {kN118, 0x0079, kH21}, {kN119, 0x80A1, kH51},
    {kN120, 0x90A1, nullptr}, {kN121, 0x0009, kH52}, {kN122, 0x802F, kH53}, {kN123, 0x902F, nullptr},
    {kN124, 0x004D, kH54}, {kN125, 0x0114, kH55}, {kN126, 0x8049, nullptr}, {kN127, 0x9049, nullptr},
    {kN128, 0x019B, kH56}, {kN129, 0x0150, kH57}, {kN130, 0x0115, kH58}, {kN131, 0x80BF, nullptr},
    {kN132, 0x90BF, nullptr}, {kN133, 0x8129, nullptr}, {kN134, 0x01D4, kH59}, {kN135, 0x8032, kH60},
    {kN136, 0x8093, kH61}, {kN137, 0x806C, nullptr}, {kN138, 0x906C, nullptr}, {kN139, 0x8127, nullptr},
    {kN140, 0x0133, kH62}, {kN141, 0x0010, kH0}, {kN142, 0x00E6, kH0}, {kN143, 0x0000, kH26},
    {kN144, 0x00A9, kH26}, {kN145, 0x015B, kH63}, {kN146, 0x015A, kH64}, {kN147, 0x01E1, kH65},
    {kN148, 0x01C4, kH66}, {kN149, 0x01C5, kH66}, {kN150, 0x01C6, kH66}, {kN151, 0x01C7, kH66},
    {kN152, 0x01C8, kH66}, {kN153, 0x01C9, kH66}, {kN154, 0x0134, kH62}, {kN155, 0x803E, kH67},
    {kN156, 0x903E, kH67}, {kN157, 0x00EC, kH68}, {kN158, 0x80D9, nullptr}, {kN159, 0x90D9, nullptr},
    {kN160, 0x0116, kH69}, {kN161, 0x01DD, kH70}, {kN162, 0x017D, kH71}, {kN163, 0x017E, kH72},
    {kN164, 0x017F, kH73}, {kN165, 0x01DE, kH74}, {kN166, 0x01DF, kH75}, {kN167, 0x017C, kH76},
    {kN168, 0x01C0, kH77}, {kN169, 0x01BF, kH77}, {kN170, 0x00F0, kH78}, {kN171, 0x00EF, kH79},
    {kN172, 0x9114, nullptr}, {kN173, 0x8031, kH60}, {kN174, 0x8024, nullptr}, {kN175, 0x9024, nullptr},
    {kN176, 0x8022, nullptr}, {kN177, 0x8063, nullptr}, {kN178, 0x8064, nullptr}, {kN179, 0x8092, kH6},
    {kN180, 0x817B, kH80}, {kN181, 0x8028, kH81}, {kN182, 0x9028, nullptr}, {kN183, 0x0041, kH82},
    {kN184, 0x015F, kH83}, {kN185, 0x0160, kH84}, {kN186, 0x008C, kH85}, {kN187, 0x002A, kH86},
    {kN188, 0x0043, kH84}, {kN189, 0x00DC, kH87}, {kN190, 0x00F7, kH88}, {kN191, 0x00D7, kH21},
    {kN192, 0x0028, kH89}, {kN193, 0x00C7, kH89}, {kN194, 0x0090, kH90}, {kN195, 0x0183, kH34},
    {kN196, 0x0184, kH34}, {kN197, 0x0185, kH34}, {kN198, 0x803D, kH91}, {kN199, 0x903D, nullptr},
    {kN200, 0x80E5, nullptr}, {kN201, 0x0157, kH92}, {kN202, 0x807E, nullptr}, {kN203, 0x00C8, kH93},
    {kN204, 0x8187, nullptr}, {kN205, 0x009F, kH94}, {kN206, 0x806F, kH95}, {kN207, 0x009E, kH96},
    {kN208, 0x806E, kH97}, {kN209, 0x8099, nullptr}, {kN210, 0x80A2, nullptr}, {kN211, 0x8121, nullptr},
    {kN212, 0x00FE, kH98}, {kN213, 0x01A2, kH99}, {kN214, 0x80CB, nullptr}, {kN215, 0x90CB, nullptr},
    {kN216, 0x005A, kH19}, {kN217, 0x013E, kH25}, {kN218, 0x00EB, kH86}, {kN219, 0x00A1, kH100},
    {kN220, 0x007B, kH101}, {kN221, 0x808C, nullptr}, {kN222, 0x01B3, kH102}, {kN223, 0x801B, nullptr},
    {kN224, 0x901B, nullptr}, {kN225, 0x002C, kH86}, {kN226, 0x002B, kH86}, {kN227, 0x005D, kH103},
    {kN228, 0x000D, kH104}, {kN229, 0x01BB, kH105}, {kN230, 0x01BC, kH106}, {kN231, 0x00BD, kH86},
    {kN232, 0x002D, kH86}, {kN233, 0x00C3, kH86}, {kN234, 0x0029, kH86}, {kN235, 0x80D3, kH6},
    {kN236, 0x01CA, kH107}, {kN237, 0x002F, kH86}, {kN238, 0x00C4, kH86}, {kN239, 0x0057, kH108},
    {kN240, 0x01C1, kH109}, {kN241, 0x80DF, kH110}, {kN242, 0x90DF, nullptr}, {kN243, 0x8036, kH111},
    {kN244, 0x9036, kH111}, {kN245, 0x8116, nullptr}, {kN246, 0x805A, nullptr}, {kN247, 0x80E4, kH112},
    {kN248, 0x90E4, nullptr}, {kN249, 0x8157, nullptr}, {kN250, 0x81B6, nullptr}, {kN251, 0x91B6, nullptr},
    {kN252, 0x80FB, nullptr}, {kN253, 0x01BE, kH113}, {kN254, 0x00DF, kH6}, {kN255, 0x00E0, kH114},
    {kN256, 0x009A, kH115}, {kN257, 0x81BC, kH116}, {kN258, 0x81DD, nullptr}, {kN259, 0x0109, kH117},
    {kN260, 0x00E1, kH6}, {kN261, 0x80F3, nullptr}, {kN262, 0x01C2, kH109}, {kN263, 0x01A7, kH118},
    {kN264, 0x01A8, kH119}, {kN265, 0x0054, kH40}, {kN266, 0x0105, kH120}, {kN267, 0x81CF, nullptr},
    {kN268, 0x81D0, nullptr}, {kN269, 0x0101, kH121}, {kN270, 0x0117, kH0}, {kN271, 0x0075, kH122},
    {kN272, 0x006E, kH123}, {kN273, 0x00B2, kH124}, {kN274, 0x0015, kH0}, {kN275, 0x0118, kH125},
    {kN276, 0x810C, kH54}, {kN277, 0x8023, kH126}, {kN278, 0x9023, kH126}, {kN279, 0x00B8, kH0},
    {kN280, 0x019F, kH0}, {kN281, 0x0023, kH6}, {kN282, 0x0085, kH127}, {kN283, 0x0119, kH128},
    {kN284, 0x8090, kH129}, {kN285, 0x8006, kH51}, {kN286, 0x9006, nullptr}, {kN287, 0x00A6, kH130},
    {kN288, 0x8112, nullptr}, {kN289, 0x8039, kH6}, {kN290, 0x80C8, nullptr}, {kN291, 0x90C8, nullptr},
    {kN292, 0x8098, kH6}, {kN293, 0x8038, kH6}, {kN294, 0x8097, kH6}, {kN295, 0x81BF, kH131},
    {kN296, 0x8172, kH132}, {kN297, 0x9172, kH132}, {kN298, 0x81C0, kH6}, {kN299, 0x91BF, kH131},
    {kN300, 0x007C, kH133}, {kN301, 0x91DB, kH6}, {kN302, 0x00CD, kH133}, {kN303, 0x011A, kH134},
    {kN304, 0x011B, kH119}, {kN305, 0x011C, kH135}, {kN306, 0x000E, kH136}, {kN307, 0x011D, kH41},
    {kN308, 0x801A, nullptr}, {kN309, 0x817D, kH7}, {kN310, 0x917D, nullptr}, {kN311, 0x901A, nullptr},
    {kN312, 0x0084, kH137}, {kN313, 0x00AB, kH138}, {kN314, 0x00E2, kH139}, {kN315, 0x0135, kH140},
    {kN316, 0x810D, nullptr}, {kN317, 0x910D, nullptr}, {kN318, 0x81D1, nullptr}, {kN319, 0x91D1, nullptr},
    {kN320, 0x81A7, nullptr}, {kN321, 0x91A7, nullptr}, {kN322, 0x8096, kH141}, {kN323, 0x9096, nullptr},
    {kN324, 0x8058, kH142}, {kN325, 0x9058, nullptr}, {kN326, 0x80E1, nullptr}, {kN327, 0x90E1, nullptr},
    {kN328, 0x8080, kH143}, {kN329, 0x9080, kH143}, {kN330, 0x802A, kH95}, {kN331, 0x902A, nullptr},
    {kN332, 0x80E2, nullptr}, {kN333, 0x90E2, nullptr}, {kN334, 0x810B, kH144}, {kN335, 0x8081, nullptr},
    {kN336, 0x9081, nullptr}, {kN337, 0x8059, kH145}, {kN338, 0x9059, nullptr}, {kN339, 0x8060, kH146},
    {kN340, 0x8062, kH146}, {kN341, 0x00F1, kH147}, {kN342, 0x8061, kH146}, {kN343, 0x8040, kH148},
    {kN344, 0x8065, kH6}, {kN345, 0x8066, kH6}, {kN346, 0x9040, nullptr}, {kN347, 0x803F, kH149},
    {kN348, 0x903F, nullptr}, {kN349, 0x8082, kH150}, {kN350, 0x9082, nullptr}, {kN351, 0x008B, kH151},
    {kN352, 0x0088, kH152}, {kN353, 0x0087, kH127}, {kN354, 0x8087, kH153}, {kN355, 0x00FC, kH154},
    {kN356, 0x0086, kH127}, {kN357, 0x0136, kH62}, {kN358, 0x800F, nullptr}, {kN359, 0x81A0, kH108},
    {kN360, 0x91C2, nullptr}, {kN361, 0x0039, kH155}, {kN362, 0x01DC, kH156}, {kN363, 0x008A, kH157},
    {kN364, 0x0089, kH157}, {kN365, 0x80C1, nullptr}, {kN366, 0x90C1, nullptr}, {kN367, 0x8110, nullptr},
    {kN368, 0x9110, nullptr}, {kN369, 0x80C2, nullptr}, {kN370, 0x90C2, nullptr}, {kN371, 0x80C3, nullptr},
    {kN372, 0x90C3, nullptr}, {kN373, 0x80C4, nullptr}, {kN374, 0x90C4, nullptr}, {kN375, 0x8111, nullptr},
    {kN376, 0x9111, nullptr}, {kN377, 0x8043, kH158}, {kN378, 0x9043, nullptr}, {kN379, 0x8044, kH158},
    {kN380, 0x9044, nullptr}, {kN381, 0x8045, kH158}, {kN382, 0x9045, nullptr}, {kN383, 0x8184, nullptr},
    {kN384, 0x8158, kH158}, {kN385, 0x9158, nullptr}, {kN386, 0x8046, kH158}, {kN387, 0x9046, nullptr},
    {kN388, 0x8047, kH158}, {kN389, 0x9047, nullptr}, {kN390, 0x80F9, kH158}, {kN391, 0x90F9, nullptr},
    {kN392, 0x8048, kH158}, {kN393, 0x9048, nullptr}, {kN394, 0x011E, kH159}, {kN395, 0x011F, kH160},
    {kN396, 0x010F, kH119}, {kN397, 0x01D9, kH25}, {kN398, 0x013F, kH25}, {kN399, 0x01A3, kH161},
    {kN400, 0x00B6, kH162}, {kN401, 0x00B9, kH163}, {kN402, 0x00A0, kH164}, {kN403, 0x0091, kH165},
    {kN404, 0x00BC, kH166}, {kN405, 0x006A, kH19}, {kN406, 0x00F2, kH167}, {kN407, 0x014F, kH168},
    {kN408, 0x006B, kH169}, {kN409, 0x00BF, kH170}, {kN410, 0x00F6, kH171}, {kN411, 0x0154, kH172},
    {kN412, 0x0155, kH173}, {kN413, 0x0153, kH174}, {kN414, 0x0103, kH175}, {kN415, 0x0102, kH176},
    {kN416, 0x00BB, kH177}, {kN417, 0x010C, kH166}, {kN418, 0x00BA, kH178}, {kN419, 0x0166, kH179},
    {kN420, 0x80C6, kH180}, {kN421, 0x90C6, kH180}, {kN422, 0x0035, kH19}, {kN423, 0x804C, kH181},
    {kN424, 0x904C, nullptr}, {kN425, 0x00F5, kH6}, {kN426, 0x0034, kH182}, {kN427, 0x0036, kH183},
    {kN428, 0x0140, kH25}, {kN429, 0x00B5, kH184}, {kN430, 0x0180, kH34}, {kN431, 0x0181, kH0},
    {kN432, 0x0182, kH34}, {kN433, 0x805D, kH6}, {kN434, 0x81BA, nullptr}, {kN435, 0x80D7, kH185},
    {kN436, 0x8071, kH186}, {kN437, 0x0065, kH187}, {kN438, 0x0047, kH84}, {kN439, 0x8073, kH188},
    {kN440, 0x8075, kH189}, {kN441, 0x0167, kH190}, {kN442, 0x0121, kH191}, {kN443, 0x0001, kH192},
    {kN444, 0x01E0, kH193}, {kN445, 0x018F, kH194}, {kN446, 0x0199, kH194}, {kN447, 0x0197, kH194},
    {kN448, 0x0198, kH194}, {kN449, 0x0195, kH194}, {kN450, 0x018D, kH195}, {kN451, 0x0196, kH194},
    {kN452, 0x0191, kH194}, {kN453, 0x0193, kH194}, {kN454, 0x0192, kH194}, {kN455, 0x018E, kH196},
    {kN456, 0x019D, kH197}, {kN457, 0x019A, kH194}, {kN458, 0x0194, kH194}, {kN459, 0x0190, kH194},
    {kN460, 0x018C, kH195}, {kN461, 0x019C, kH197}, {kN462, 0x001D, kH198}, {kN463, 0x0094, kH199},
    {kN464, 0x00F4, kH200}, {kN465, 0x00AF, kH201}, {kN466, 0x0068, kH202}, {kN467, 0x8037, kH111},
    {kN468, 0x8103, nullptr}, {kN469, 0x9103, nullptr}, {kN470, 0x8156, kH203}, {kN471, 0x9156, kH203},
    {kN472, 0x817C, kH204}, {kN473, 0x9037, kH111}, {kN474, 0x0019, kH0}, {kN475, 0x0137, kH205},
    {kN476, 0x01B1, kH206}, {kN477, 0x00A7, kH207}, {kN478, 0x003E, kH208}, {kN479, 0x0081, kH209},
    {kN480, 0x007E, kH209}, {kN481, 0x0003, kH209}, {kN482, 0x01A4, kH0}, {kN483, 0x00C6, kH209},
    {kN484, 0x0002, kH209}, {kN485, 0x00BE, kH209}, {kN486, 0x0080, kH209}, {kN487, 0x01A5, kH0},
    {kN488, 0x015E, kH210}, {kN489, 0x0069, kH209}, {kN490, 0x007F, kH209}, {kN491, 0x0177, kH21},
    {kN492, 0x805C, kH6}, {kN493, 0x0142, kH25}, {kN494, 0x81B4, kH211}, {kN495, 0x91B4, nullptr},
    {kN496, 0x0145, kH212}, {kN497, 0x00EE, kH6}, {kN498, 0x01DB, kH25}, {kN499, 0x0073, kH213},
    {kN500, 0x00D0, kH214}, {kN501, 0x804F, kH108}, {kN502, 0x0020, kH21}, {kN503, 0x00D3, kH21},
    {kN504, 0x80F0, nullptr}, {kN505, 0x0031, kH215}, {kN506, 0x81B8, nullptr}, {kN507, 0x81A8, nullptr},
    {kN508, 0x0067, kH216}, {kN509, 0x808F, kH6}, {kN510, 0x81B5, kH217}, {kN511, 0x91B5, nullptr},
    {kN512, 0x0016, kH0}, {kN513, 0x006D, kH218}, {kN514, 0x0017, kH0}, {kN515, 0x0033, kH215},
    {kN516, 0x0123, kH219}, {kN517, 0x0122, kH220}, {kN518, 0x001C, kH221}, {kN519, 0x0070, kH21},
    {kN520, 0x817E, nullptr}, {kN521, 0x8175, nullptr}, {kN522, 0x8176, nullptr}, {kN523, 0x81D6, nullptr},
    {kN524, 0x91D6, nullptr}, {kN525, 0x8179, nullptr}, {kN526, 0x81D3, nullptr}, {kN527, 0x8153, nullptr},
    {kN528, 0x9153, nullptr}, {kN529, 0x817A, nullptr}, {kN530, 0x8177, nullptr}, {kN531, 0x8178, nullptr},
    {kN532, 0x81E2, nullptr}, {kN533, 0x8055, nullptr}, {kN534, 0x80B9, nullptr}, {kN535, 0x9055, nullptr},
    {kN536, 0x0040, kH222}, {kN537, 0x0007, kH25}, {kN538, 0x016A, kH26}, {kN539, 0x00A3, kH54},
    {kN540, 0x01CB, kH107}, {kN541, 0x00E3, kH25}, {kN542, 0x8142, nullptr}, {kN543, 0x80FA, nullptr},
    {kN544, 0x807A, kH223}, {kN545, 0x001F, kH224}, {kN546, 0x00D2, kH225}, {kN547, 0x0006, kH25},
    {kN548, 0x016B, kH26}, {kN549, 0x0048, kH84}, {kN550, 0x00A4, kH54}, {kN551, 0x003D, kH226},
    {kN552, 0x00A5, kH62}, {kN553, 0x0027, kH227}, {kN554, 0x014A, kH25}, {kN555, 0x0044, kH84},
    {kN556, 0x8106, nullptr}, {kN557, 0x8122, nullptr}, {kN558, 0x9106, nullptr}, {kN559, 0x014E, kH228},
    {kN560, 0x01A6, kH229}, {kN561, 0x01DA, kH25}, {kN562, 0x0083, kH209}, {kN563, 0x000A, kH6},
    {kN564, 0x007A, kH230}, {kN565, 0x0124, kH231}, {kN566, 0x01D8, kH232}, {kN567, 0x8077, kH233},
    {kN568, 0x800B, nullptr}, {kN569, 0x9077, nullptr}, {kN570, 0x00AE, kH6}, {kN571, 0x01BD, kH234},
    {kN572, 0x0125, kH235}, {kN573, 0x0127, kH219}, {kN574, 0x0126, kH236}, {kN575, 0x0128, kH237},
    {kN576, 0x0026, kH238}, {kN577, 0x00C0, kH239}, {kN578, 0x909A, nullptr}, {kN579, 0x004A, kH6},
    {kN580, 0x003A, kH240}, {kN581, 0x000B, kH241}, {kN582, 0x0161, kH242}, {kN583, 0x80CF, kH243},
    {kN584, 0x90CF, nullptr}, {kN585, 0x80D6, nullptr}, {kN586, 0x90D6, nullptr}, {kN587, 0x0186, kH34},
    {kN588, 0x0188, kH0}, {kN589, 0x0187, kH34}, {kN590, 0x012A, kH0}, {kN591, 0x01CE, kH244},
    {kN592, 0x01CF, kH245}, {kN593, 0x01CC, kH246}, {kN594, 0x01CD, kH247}, {kN595, 0x004E, kH248},
    {kN596, 0x808B, nullptr}, {kN597, 0x8117, kH249}, {kN598, 0x8118, kH249}, {kN599, 0x80A8, nullptr},
    {kN600, 0x80E3, nullptr}, {kN601, 0x81D7, kH250}, {kN602, 0x8094, nullptr}, {kN603, 0x808A, nullptr},
    {kN604, 0x8001, kH251}, {kN605, 0x0163, kH252}, {kN606, 0x8002, nullptr}, {kN607, 0x9002, nullptr},
    {kN608, 0x80BC, nullptr}, {kN609, 0x90BC, nullptr}, {kN610, 0x81B9, nullptr}, {kN611, 0x9001, nullptr},
    {kN612, 0x813E, kH253}, {kN613, 0x913E, nullptr}, {kN614, 0x8145, nullptr}, {kN615, 0x9145, nullptr},
    {kN616, 0x813F, kH254}, {kN617, 0x913F, nullptr}, {kN618, 0x8164, kH255}, {kN619, 0x9164, nullptr},
    {kN620, 0x81CA, nullptr}, {kN621, 0x91CA, nullptr}, {kN622, 0x81CB, nullptr}, {kN623, 0x015D, kH256},
    {kN624, 0x8163, nullptr}, {kN625, 0x9163, nullptr}, {kN626, 0x8140, kH257}, {kN627, 0x9140, nullptr},
    {kN628, 0x0025, kH16}, {kN629, 0x808E, nullptr}, {kN630, 0x908E, nullptr}, {kN631, 0x8056, nullptr},
    {kN632, 0x8007, kH258}, {kN633, 0x9007, kH258}, {kN634, 0x805B, nullptr}, {kN635, 0x905B, nullptr},
    {kN636, 0x8033, kH259}, {kN637, 0x807C, nullptr}, {kN638, 0x80FC, nullptr}, {kN639, 0x80FD, nullptr},
    {kN640, 0x8035, kH260}, {kN641, 0x9035, nullptr}, {kN642, 0x812A, nullptr}, {kN643, 0x8054, kH261},
    {kN644, 0x9054, nullptr}, {kN645, 0x00F8, kH262}, {kN646, 0x0138, kH62}, {kN647, 0x0148, kH212},
    {kN648, 0x0149, kH263}, {kN649, 0x012B, kH55}, {kN650, 0x0168, kH19}, {kN651, 0x0013, kH6},
    {kN652, 0x0152, kH264}, {kN653, 0x813C, nullptr}, {kN654, 0x813A, nullptr}, {kN655, 0x81B1, nullptr},
    {kN656, 0x91B1, nullptr}, {kN657, 0x8139, nullptr}, {kN658, 0x9139, nullptr}, {kN659, 0x81B2, nullptr},
    {kN660, 0x813B, nullptr}, {kN661, 0x8160, nullptr}, {kN662, 0x81B7, nullptr}, {kN663, 0x81A5, nullptr},
    {kN664, 0x8138, nullptr}, {kN665, 0x9138, nullptr}, {kN666, 0x812C, nullptr}, {kN667, 0x912C, nullptr},
    {kN668, 0x003B, kH265}, {kN669, 0x012C, kH266}, {kN670, 0x00B1, kH267}, {kN671, 0x0151, kH268},
    {kN672, 0x00A8, kH207}, {kN673, 0x801D, nullptr}, {kN674, 0x804A, nullptr}, {kN675, 0x010A, kH269},
    {kN676, 0x01B9, kH270}, {kN677, 0x01B4, kH271}, {kN678, 0x01AF, kH272}, {kN679, 0x8008, nullptr},
    {kN680, 0x80DE, nullptr}, {kN681, 0x9008, nullptr}, {kN682, 0x8009, nullptr}, {kN683, 0x9009, nullptr},
    {kN684, 0x013D, kH273}, {kN685, 0x00B7, kH25}, {kN686, 0x80CA, nullptr}, {kN687, 0x90CA, nullptr},
    {kN688, 0x0072, kH21}, {kN689, 0x801C, kH274}, {kN690, 0x901C, nullptr}, {kN691, 0x81BD, nullptr},
    {kN692, 0x91BD, nullptr}, {kN693, 0x0038, kH275}, {kN694, 0x0147, kH276}, {kN695, 0x800A, kH6},
    {kN696, 0x01A1, kH277}, {kN697, 0x0156, kH92}, {kN698, 0x003F, kH6}, {kN699, 0x01D0, kH278},
    {kN700, 0x00D8, kH279}, {kN701, 0x003C, kH280}, {kN702, 0x01B2, kH281}, {kN703, 0x0092, kH282},
    {kN704, 0x0095, kH283}, {kN705, 0x010B, kH284}, {kN706, 0x0050, kH285}, {kN707, 0x81C5, nullptr},
    {kN708, 0x8019, nullptr}, {kN709, 0x009C, kH286}, {kN710, 0x8190, kH287}, {kN711, 0x0077, kH288},
    {kN712, 0x8086, nullptr}, {kN713, 0x00CF, kH289}, {kN714, 0x001E, kH290}, {kN715, 0x00B0, kH291},
    {kN716, 0x8128, nullptr}, {kN717, 0x0100, kH98}, {kN718, 0x00B4, kH292}, {kN719, 0x0060, kH50},
    {kN720, 0x00FB, kH50}, {kN721, 0x0037, kH293}, {kN722, 0x0074, kH213}, {kN723, 0x00D1, kH214},
    {kN724, 0x0162, kH294}, {kN725, 0x001B, kH295}, {kN726, 0x0178, kH0}, {kN727, 0x0179, kH0},
    {kN728, 0x00D5, kH295}, {kN729, 0x00D4, kH295}, {kN730, 0x8152, nullptr}, {kN731, 0x8150, nullptr},
    {kN732, 0x9150, nullptr}, {kN733, 0x0008, kH52}, {kN734, 0x807F, kH296}, {kN735, 0x907F, nullptr},
    {kN736, 0x004C, kH54}, {kN737, 0x0139, kH205}, {kN738, 0x017B, kH297}, {kN739, 0x8011, nullptr},
    {kN740, 0x9011, nullptr}, {kN741, 0x8004, kH6}, {kN742, 0x8005, kH298}, {kN743, 0x9005, kH298},
    {kN744, 0x81C8, kH299}, {kN745, 0x0164, kH300}, {kN746, 0x0108, kH301}, {kN747, 0x8091, nullptr},
    {kN748, 0x9091, nullptr}, {kN749, 0x811D, nullptr}, {kN750, 0x911D, nullptr}, {kN751, 0x8057, kH302},
    {kN752, 0x9057, nullptr}, {kN753, 0x8133, nullptr}, {kN754, 0x8131, nullptr}, {kN755, 0x9131, nullptr},
    {kN756, 0x8132, nullptr}, {kN757, 0x8134, nullptr}, {kN758, 0x9134, nullptr}, {kN759, 0x015C, kH303},
    {kN760, 0x81D9, nullptr}, {kN761, 0x91D9, nullptr}, {kN762, 0x8135, nullptr}, {kN763, 0x8136, nullptr},
    {kN764, 0x8137, nullptr}, {kN765, 0x9137, nullptr}, {kN766, 0x81A4, kH304}, {kN767, 0x91A4, nullptr},
    {kN768, 0x0052, kH133}, {kN769, 0x00CE, kH133}, {kN770, 0x0049, kH84}, {kN771, 0x806D, kH305},
    {kN772, 0x818C, nullptr}, {kN773, 0x8052, kH6}, {kN774, 0x80BB, kH306}, {kN775, 0x8041, kH6},
    {kN776, 0x81C6, nullptr}, {kN777, 0x8053, kH6}, {kN778, 0x8084, nullptr}, {kN779, 0x9084, nullptr},
    {kN780, 0x005F, kH6}, {kN781, 0x8083, kH307}, {kN782, 0x80BD, nullptr}, {kN783, 0x90BD, nullptr},
    {kN784, 0x80AF, kH6}, {kN785, 0x81CC, nullptr}, {kN786, 0x81D2, nullptr}, {kN787, 0x81CD, nullptr},
    {kN788, 0x81CE, nullptr}, {kN789, 0x019E, kH308}, {kN790, 0x81C7, kH293}, {kN791, 0x8026, kH6},
    {kN792, 0x8025, kH6}, {kN793, 0x81BE, nullptr}, {kN794, 0x81BB, nullptr}, {kN795, 0x80D8, kH6},
    {kN796, 0x81C4, nullptr}, {kN797, 0x0058, kH309}, {kN798, 0x8018, nullptr}, {kN799, 0x804D, nullptr},
    {kN800, 0x8016, kH63}, {kN801, 0x8017, kH310}, {kN802, 0x9017, kH310}, {kN803, 0x809F, nullptr},
    {kN804, 0x006C, kH311}, {kN805, 0x809B, nullptr}, {kN806, 0x8042, kH6}, {kN807, 0x009D, kH8},
    {kN808, 0x8079, nullptr}, {kN809, 0x80CC, nullptr}, {kN810, 0x818B, nullptr}, {kN811, 0x8088, nullptr},
    {kN812, 0x80E0, nullptr}, {kN813, 0x80DC, nullptr}, {kN814, 0x001A, kH0}, {kN815, 0x000F, kH0},
    {kN816, 0x00E5, kH0}, {kN817, 0x8105, nullptr}, {kN818, 0x9105, nullptr}, {kN819, 0x0143, kH25},
    {kN820, 0x008E, kH312}, {kN821, 0x013B, kH205}, {kN822, 0x0146, kH212}, {kN823, 0x8027, kH313},
    {kN824, 0x9027, nullptr}, {kN825, 0x8109, nullptr}, {kN826, 0x810A, nullptr}, {kN827, 0x80FE, nullptr},
    {kN828, 0x0104, kH314}, {kN829, 0x8089, nullptr}, {kN830, 0x0014, kH0}, {kN831, 0x01A0, kH0},
    {kN832, 0x80BE, kH315}, {kN833, 0x81D8, kH316}, {kN834, 0x0129, kH220}, {kN835, 0x000C, kH25},
    {kN836, 0x016E, kH26}, {kN837, 0x00C1, kH25}, {kN838, 0x016C, kH26}, {kN839, 0x0055, kH6},
    {kN840, 0x013A, kH205}, {kN841, 0x802C, nullptr}, {kN842, 0x902C, nullptr}, {kN843, 0x80DA, nullptr},
    {kN844, 0x0078, kH317}, {kN845, 0x0158, kH318}, {kN846, 0x818E, nullptr}, {kN847, 0x918E, nullptr},
    {kN848, 0x818F, nullptr}, {kN849, 0x0004, kH25}, {kN850, 0x0159, kH319}, {kN851, 0x01E2, kH320},
    {kN852, 0x81DA, kH321}, {kN853, 0x91DA, kH321}, {kN854, 0x00E4, kH322}, {kN855, 0x0141, kH25},
    {kN856, 0x0130, kH323}, {kN857, 0x0131, kH323}, {kN858, 0x012F, kH323}, {kN859, 0x008F, kH324},
    {kN860, 0x0082, kH209}, {kN861, 0x918A, nullptr}, {kN862, 0x8029, nullptr}, {kN863, 0x9029, nullptr},
    {kN864, 0x0011, kH0}, {kN865, 0x00E7, kH0}, {kN866, 0x01B6, kH325}, {kN867, 0x01B7, kH325},
    {kN868, 0x01B8, kH326}, {kN869, 0x012D, kH327}, {kN870, 0x00B3, kH328}, {kN871, 0x0030, kH329},
    {kN872, 0x00F3, kH330}, {kN873, 0x81A6, kH331}, {kN874, 0x0093, kH332}, {kN875, 0x0171, kH84},
    {kN876, 0x0172, kH21}, {kN877, 0x0173, kH84}, {kN878, 0x0174, kH0}, {kN879, 0x0175, kH0},
    {kN880, 0x0176, kH21}, {kN881, 0x017A, kH84}, {kN882, 0x0042, kH333}, {kN883, 0x008D, kH334},
    {kN884, 0x014C, kH47}, {kN885, 0x00DD, kH6}, {kN886, 0x81AF, nullptr}, {kN887, 0x81A9, nullptr},
    {kN888, 0x81B0, nullptr}, {kN889, 0x81AE, nullptr}, {kN890, 0x0053, kH54}, {kN891, 0x0032, kH182},
    {kN892, 0x0076, kH21}, {kN893, 0x014B, kH335}, {kN894, 0x0022, kH6}, {kN895, 0x00C5, kH295},
    {kN896, 0x013C, kH336}, {kN897, 0x0056, kH209}, {kN898, 0x8030, kH6}, {kN899, 0x80CE, nullptr},
    {kN900, 0x805E, kH337}, {kN901, 0x806A, kH6}, {kN902, 0x806B, kH6}, {kN903, 0x00C9, kH338},
    {kN904, 0x80C9, nullptr}, {kN905, 0x0071, kH21}, {kN906, 0x00CC, kH104}, {kN907, 0x0021, kH21},
    {kN908, 0x002E, kH25}, {kN909, 0x016F, kH26}, {kN910, 0x00C2, kH25}, {kN911, 0x016D, kH26},
    {kN912, 0x8148, nullptr}, {kN913, 0x81DE, nullptr}, {kN914, 0x00DE, kH339}, {kN915, 0x80C5, nullptr},
    {kN916, 0x90C5, nullptr}, {kN917, 0x81EE, nullptr}, {kN918, 0x81EF, nullptr}, {kN919, 0x0165, kH340},
    {kN920, 0x81ED, nullptr}, {kN921, 0x91ED, nullptr}, {kN922, 0x8070, kH341}, {kN923, 0x0066, kH342},
    {kN924, 0x00ED, kH108}, {kN925, 0x8072, kH188}, {kN926, 0x8074, kH343}, {kN927, 0x8095, kH344},
    {kN928, 0x0046, kH345}, {kN929, 0x01D1, kH345}, {kN930, 0x012E, kH159}, {kN931, 0x00AC, kH114},
    {kN932, 0x80A4, nullptr}, {kN933, 0x8104, nullptr}, {kN934, 0x800E, nullptr}, {kN935, 0x900E, nullptr},
    {kN936, 0x80A3, nullptr}, {kN937, 0x800D, nullptr}, {kN938, 0x900D, nullptr}, {kN939, 0x0107, kH18},
    {kN940, 0x005B, kH103}, {kN941, 0x8124, kH346}, {kN942, 0x8119, nullptr}, {kN943, 0x9119, nullptr},
    {kN944, 0x811B, nullptr}, {kN945, 0x911B, nullptr}, {kN946, 0x8181, kH347}, {kN947, 0x817F, kH348},
    {kN948, 0x8162, kH50}, {kN949, 0x9162, nullptr}, {kN950, 0x811A, nullptr}, {kN951, 0x911A, nullptr},
    {kN952, 0x8182, kH349}, {kN953, 0x9182, kH350}, {kN954, 0x812E, nullptr}, {kN955, 0x912E, nullptr},
    {kN956, 0x819D, kH6}, {kN957, 0x811C, nullptr}, {kN958, 0x819E, kH6}, {kN959, 0x81A1, nullptr},
    {kN960, 0x91A1, nullptr}, {kN961, 0x819C, nullptr}, {kN962, 0x8123, nullptr}, {kN963, 0x819F, nullptr},
    {kN964, 0x8180, kH351}, {kN965, 0x9180, nullptr}, {kN966, 0x01D7, kH352}, {kN967, 0x80C7, nullptr},
    {kN968, 0x90C7, nullptr}, {kN969, 0x805F, nullptr}, {kN970, 0x01AD, kH353}, {kN971, 0x01AE, kH354},
    {kN972, 0x0045, kH84}, {kN973, 0x01C3, kH355}, {kN974, 0x01BA, kH356}, {kN975, 0x01B5, kH102},
    {kN976, 0x01B0, kH357}, {kN977, 0x8100, kH358}, {kN978, 0x0144, kH359},
};

const FunctionNameEntry AddinFunctionNames[kFunctionLanguageCount * kAddinFunctionCount] = {
    // English
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Brazilian Portuguese
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Simplified Chinese
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Traditional Chinese
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Czech
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Danish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Dutch
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Finnish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // French
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // German
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Hungarian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Italian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Japanese
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Korean
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Norwegian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Polish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Romanian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Russian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Spanish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Swedish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Turkish
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Indonesian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Vietnamese
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Ukrainian
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
    // Thai
    {kN3, 0x0001, kH360}, {kN4, 0x0002, kH3}, {kN28, 0x0003, kH15}, {kN29, 0x0004, kH15},
    {kN1432, 0x0005, kH361}, {kN1433, 0x0006, kH362}, {kN1434, 0x0007, kH363}, {kN71, 0x0008, kH31},
    {kN72, 0x0009, kH31}, {kN73, 0x000A, kH31}, {kN74, 0x000B, kH31}, {kN77, 0x000C, kH0},
    {kN78, 0x000D, kH34}, {kN79, 0x000E, kH34}, {kN128, 0x000F, kH56}, {kN134, 0x0010, kH59},
    {kN148, 0x0011, kH66}, {kN149, 0x0012, kH66}, {kN150, 0x0013, kH66}, {kN151, 0x0014, kH66},
    {kN152, 0x0015, kH66}, {kN153, 0x0016, kH66}, {kN168, 0x0017, kH77}, {kN169, 0x0018, kH77},
    {kN195, 0x0019, kH34}, {kN196, 0x001A, kH34}, {kN197, 0x001B, kH34}, {kN213, 0x001C, kH99},
    {kN1435, 0x001D, kH364}, {kN222, 0x001E, kH102}, {kN229, 0x001F, kH105}, {kN230, 0x0020, kH106},
    {kN236, 0x0021, kH107}, {kN240, 0x0022, kH109}, {kN253, 0x0023, kH113}, {kN262, 0x0024, kH109},
    {kN263, 0x0025, kH118}, {kN264, 0x0026, kH119}, {kN1436, 0x0027, kH365}, {kN280, 0x0028, kH0},
    {kN1437, 0x0029, kH366}, {kN1438, 0x002A, kH367}, {kN362, 0x002B, kH156}, {kN397, 0x002C, kH25},
    {kN399, 0x002D, kH161}, {kN430, 0x002E, kH34}, {kN431, 0x002F, kH0}, {kN432, 0x0030, kH34},
    {kN1439, 0x0031, kH368}, {kN445, 0x0032, kH194}, {kN446, 0x0033, kH194}, {kN447, 0x0034, kH194},
    {kN448, 0x0035, kH194}, {kN449, 0x0036, kH194}, {kN450, 0x0037, kH195}, {kN451, 0x0038, kH194},
    {kN452, 0x0039, kH194}, {kN453, 0x003A, kH194}, {kN454, 0x003B, kH194}, {kN455, 0x003C, kH196},
    {kN456, 0x003D, kH197}, {kN457, 0x003E, kH194}, {kN458, 0x003F, kH194}, {kN459, 0x0040, kH194},
    {kN460, 0x0041, kH195}, {kN461, 0x0042, kH197}, {kN476, 0x0043, kH206}, {kN482, 0x0044, kH0},
    {kN487, 0x0045, kH0}, {kN498, 0x0046, kH25}, {kN1440, 0x0047, kH369}, {kN1441, 0x0048, kH369},
    {kN540, 0x0049, kH107}, {kN1442, 0x004A, kH370}, {kN560, 0x004B, kH229}, {kN561, 0x004C, kH25},
    {kN566, 0x004D, kH232}, {kN571, 0x004E, kH234}, {kN587, 0x004F, kH34}, {kN588, 0x0050, kH0},
    {kN589, 0x0051, kH34}, {kN591, 0x0052, kH244}, {kN592, 0x0053, kH245}, {kN593, 0x0054, kH246},
    {kN594, 0x0055, kH247}, {kN676, 0x0056, kH270}, {kN677, 0x0057, kH271}, {kN678, 0x0058, kH272},
    {kN1443, 0x0059, kH371}, {kN1444, 0x005A, kH371}, {kN696, 0x005B, kH277}, {kN699, 0x005C, kH278},
    {kN1445, 0x005D, kH372}, {kN1446, 0x005E, kH369}, {kN702, 0x005F, kH281}, {kN1447, 0x0060, kH373},
    {kN1448, 0x0061, kH374}, {kN789, 0x0062, kH308}, {kN831, 0x0063, kH0}, {kN866, 0x0064, kH325},
    {kN867, 0x0065, kH325}, {kN868, 0x0066, kH326}, {kN1449, 0x0067, kH371}, {kN929, 0x0068, kH345},
    {kN966, 0x0069, kH352}, {kN970, 0x006A, kH353}, {kN971, 0x006B, kH354}, {kN973, 0x006C, kH355},
    {kN974, 0x006D, kH356}, {kN975, 0x006E, kH102}, {kN976, 0x006F, kH357}, {kN1450, 0x0070, kH375},
};

const FunctionNameEntry NewerFunctionNames[kFunctionLanguageCount * kNewerFunctionCount] = {
    // English
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Brazilian Portuguese
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1604, 0x0266, kH418}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57},
    {kN1478, 0x01E8, kH58}, {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0},
    {kN1482, 0x01EC, kH62}, {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0},
    {kN1486, 0x023D, kH388}, {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390},
    {kN1490, 0x020A, kH41}, {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119},
    {kN1494, 0x026E, kH391}, {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128},
    {kN1498, 0x0215, kH134}, {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393},
    {kN295, 0x0262, kH394}, {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384},
    {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399},
    {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159},
    {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322},
    {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1605, 0x0269, kH432},
    {kN1553, 0x01FA, kH276}, {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279},
    {kN1557, 0x01FD, kH279}, {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415},
    {kN1561, 0x0243, kH416}, {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417},
    {kN1606, 0x0258, kH402}, {kN1565, 0x024A, kH293}, {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209},
    {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25},
    {kN1572, 0x0259, kH420}, {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46},
    {kN1576, 0x0203, kH47}, {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390},
    {kN1580, 0x0271, kH421}, {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423},
    {kN1584, 0x0274, kH424}, {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426},
    {kN1588, 0x0244, kH0}, {kN1589, 0x0245, kH21}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1601, 0x026A, kH433},
    {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359}, {kN1607, 0x0268, kH427},
    // Simplified Chinese
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Traditional Chinese
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Czech
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Danish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419},
    {kN1024, 0x0266, kH418}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Dutch
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1608, 0x0258, kH402},
    {kN1454, 0x0247, kH21}, {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379},
    {kN1458, 0x020E, kH33}, {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69},
    {kN1462, 0x0232, kH381}, {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382},
    {kN1466, 0x0234, kH381}, {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385},
    {kN1470, 0x0210, kH46}, {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48},
    {kN1474, 0x026B, kH386}, {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57},
    {kN1478, 0x01E8, kH58}, {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0},
    {kN1482, 0x01EC, kH62}, {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0},
    {kN1486, 0x023D, kH388}, {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390},
    {kN1490, 0x020A, kH41}, {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119},
    {kN1494, 0x026E, kH391}, {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128},
    {kN1498, 0x0215, kH134}, {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393},
    {kN295, 0x0262, kH394}, {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384},
    {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399},
    {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159},
    {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322},
    {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419},
    {kN1609, 0x0266, kH418}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1610, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1611, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Finnish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // French
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194}, {kN1522, 0x022E, kH194},
    {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194}, {kN1526, 0x0251, kH194},
    {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384}, {kN1530, 0x0248, kH403},
    {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404}, {kN1534, 0x025B, kH405},
    {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406}, {kN1538, 0x021A, kH407},
    {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219}, {kN1542, 0x021B, kH409},
    {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411}, {kN1546, 0x01F5, kH212},
    {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263}, {kN1550, 0x0237, kH55},
    {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276}, {kN1554, 0x01FB, kH276},
    {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279}, {kN1612, 0x0269, kH432},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1613, 0x0258, kH402}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1614, 0x0266, kH418}, {kN1587, 0x0280, kH426},
    {kN1588, 0x0244, kH0}, {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428},
    {kN1592, 0x0206, kH25}, {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429},
    {kN1596, 0x0207, kH159}, {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // German
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1615, 0x0268, kH427}, {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119},
    {kN1494, 0x026E, kH391}, {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128},
    {kN1498, 0x0215, kH134}, {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393},
    {kN295, 0x0262, kH394}, {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384},
    {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399},
    {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159},
    {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322},
    {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419},
    {kN1616, 0x0266, kH418}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25}, {kN1593, 0x0205, kH25},
    {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159}, {kN1617, 0x0258, kH402},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1601, 0x026A, kH433},
    {kN1602, 0x0239, kH16}, {kN1618, 0x0269, kH432}, {kN1603, 0x021E, kH359},
    // Hungarian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Italian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1619, 0x0269, kH432}, {kN1469, 0x020F, kH385},
    {kN1470, 0x0210, kH46}, {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48},
    {kN1474, 0x026B, kH386}, {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57},
    {kN1478, 0x01E8, kH58}, {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0},
    {kN1482, 0x01EC, kH62}, {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0},
    {kN1620, 0x0266, kH418}, {kN1486, 0x023D, kH388}, {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21},
    {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41}, {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119},
    {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391}, {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392},
    {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134}, {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62},
    {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394}, {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383},
    {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398},
    {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119},
    {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119},
    {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194},
    {kN1521, 0x022D, kH194}, {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194},
    {kN1525, 0x0231, kH194}, {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19},
    {kN1529, 0x020B, kH384}, {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219},
    {kN1533, 0x025A, kH404}, {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25},
    {kN1537, 0x0246, kH406}, {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235},
    {kN1541, 0x01F4, kH219}, {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410},
    {kN1545, 0x023A, kH411}, {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263},
    {kN1549, 0x01F8, kH263}, {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1621, 0x0258, kH402},
    {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276}, {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412},
    {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279}, {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414},
    {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416}, {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0},
    {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293}, {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209},
    {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25},
    {kN1572, 0x0259, kH420}, {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46},
    {kN1576, 0x0203, kH47}, {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390},
    {kN1580, 0x0271, kH421}, {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423},
    {kN1584, 0x0274, kH424}, {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426},
    {kN1588, 0x0244, kH0}, {kN1622, 0x0268, kH427}, {kN1589, 0x0245, kH21}, {kN1591, 0x0279, kH428},
    {kN1592, 0x0206, kH25}, {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429},
    {kN1596, 0x0207, kH159}, {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Japanese
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Korean
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Norwegian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Polish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Romanian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Russian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN1502, 0x0253, kH395},
    {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397},
    {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19},
    {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119},
    {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401},
    {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194}, {kN1522, 0x022E, kH194},
    {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194}, {kN1526, 0x0251, kH194},
    {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384}, {kN1530, 0x0248, kH403},
    {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404}, {kN1534, 0x025B, kH405},
    {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406}, {kN1538, 0x021A, kH407},
    {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219}, {kN1542, 0x021B, kH409},
    {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411}, {kN1546, 0x01F5, kH212},
    {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263}, {kN1550, 0x0237, kH55},
    {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276}, {kN1554, 0x01FB, kH276},
    {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279}, {kN1558, 0x027C, kH413},
    {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416}, {kN1562, 0x022A, kH0},
    {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293}, {kN1566, 0x024B, kH19},
    {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418}, {kN1569, 0x0267, kH419},
    {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420}, {kN1573, 0x0200, kH385},
    {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47}, {kN1577, 0x0204, kH47},
    {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421}, {kN1581, 0x0272, kH421},
    {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424}, {kN1585, 0x0275, kH424},
    {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0}, {kN1589, 0x0245, kH21},
    {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25}, {kN1593, 0x0205, kH25},
    {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159}, {kN1597, 0x0209, kH430},
    {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432}, {kN1601, 0x026A, kH433},
    {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359}, {kN1324, 0x0262, kH394},
    // Spanish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1623, 0x0269, kH432}, {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385},
    {kN1470, 0x0210, kH46}, {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48},
    {kN1474, 0x026B, kH386}, {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57},
    {kN1478, 0x01E8, kH58}, {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0},
    {kN1482, 0x01EC, kH62}, {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0},
    {kN1486, 0x023D, kH388}, {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390},
    {kN1490, 0x020A, kH41}, {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119},
    {kN1494, 0x026E, kH391}, {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128},
    {kN1498, 0x0215, kH134}, {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393},
    {kN295, 0x0262, kH394}, {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384},
    {kN1505, 0x025D, kH396}, {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399},
    {kN1509, 0x025C, kH140}, {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159},
    {kN1513, 0x01F0, kH160}, {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322},
    {kN1517, 0x0217, kH400}, {kN1518, 0x024E, kH401}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1624, 0x0266, kH418},
    {kN1545, 0x023A, kH411}, {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263},
    {kN1549, 0x01F8, kH263}, {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266},
    {kN1553, 0x01FA, kH276}, {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279},
    {kN1557, 0x01FD, kH279}, {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415},
    {kN1561, 0x0243, kH416}, {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417},
    {kN1565, 0x024A, kH293}, {kN1566, 0x024B, kH19}, {kN1625, 0x0258, kH402}, {kN1567, 0x0265, kH209},
    {kN1568, 0x0240, kH25}, {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25},
    {kN1572, 0x0259, kH420}, {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46},
    {kN1576, 0x0203, kH47}, {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390},
    {kN1580, 0x0271, kH421}, {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423},
    {kN1584, 0x0274, kH424}, {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426},
    {kN1588, 0x0244, kH0}, {kN1589, 0x0245, kH21}, {kN1626, 0x0268, kH427}, {kN1591, 0x0279, kH428},
    {kN1592, 0x0206, kH25}, {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429},
    {kN1596, 0x0207, kH159}, {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Swedish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Turkish
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Indonesian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Vietnamese
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Ukrainian
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
    // Thai
    {kN1451, 0x0224, kH0}, {kN1452, 0x0225, kH0}, {kN1453, 0x01E5, kH376}, {kN1454, 0x0247, kH21},
    {kN1455, 0x027A, kH377}, {kN1456, 0x023B, kH378}, {kN1457, 0x020D, kH379}, {kN1458, 0x020E, kH33},
    {kN1459, 0x01E6, kH35}, {kN1460, 0x023E, kH380}, {kN1461, 0x01E7, kH69}, {kN1462, 0x0232, kH381},
    {kN1463, 0x0235, kH382}, {kN1464, 0x0233, kH381}, {kN1465, 0x0236, kH382}, {kN1466, 0x0234, kH381},
    {kN1467, 0x024F, kH383}, {kN1468, 0x0222, kH384}, {kN1469, 0x020F, kH385}, {kN1470, 0x0210, kH46},
    {kN1471, 0x0211, kH47}, {kN1472, 0x0212, kH47}, {kN1473, 0x01EA, kH48}, {kN1474, 0x026B, kH386},
    {kN1475, 0x026C, kH387}, {kN1476, 0x0238, kH55}, {kN1477, 0x0257, kH57}, {kN1478, 0x01E8, kH58},
    {kN1479, 0x01E9, kH58}, {kN1480, 0x0226, kH0}, {kN1481, 0x0227, kH0}, {kN1482, 0x01EC, kH62},
    {kN1483, 0x01ED, kH62}, {kN1484, 0x0228, kH0}, {kN1485, 0x0229, kH0}, {kN1486, 0x023D, kH388},
    {kN1487, 0x023C, kH389}, {kN1488, 0x027F, kH21}, {kN1489, 0x026D, kH390}, {kN1490, 0x020A, kH41},
    {kN1491, 0x0255, kH21}, {kN1492, 0x021F, kH119}, {kN1493, 0x0220, kH119}, {kN1494, 0x026E, kH391},
    {kN1495, 0x01EE, kH125}, {kN1496, 0x0213, kH392}, {kN1497, 0x0214, kH128}, {kN1498, 0x0215, kH134},
    {kN1499, 0x0216, kH134}, {kN1500, 0x01EB, kH62}, {kN1501, 0x0261, kH393}, {kN295, 0x0262, kH394},
    {kN1502, 0x0253, kH395}, {kN1503, 0x0250, kH383}, {kN1504, 0x0223, kH384}, {kN1505, 0x025D, kH396},
    {kN1506, 0x025E, kH397}, {kN1507, 0x025F, kH398}, {kN1508, 0x0260, kH399}, {kN1509, 0x025C, kH140},
    {kN1510, 0x024C, kH19}, {kN1511, 0x023F, kH119}, {kN1512, 0x01EF, kH159}, {kN1513, 0x01F0, kH160},
    {kN1514, 0x0221, kH119}, {kN1515, 0x0241, kH119}, {kN1516, 0x026F, kH322}, {kN1517, 0x0217, kH400},
    {kN1518, 0x024E, kH401}, {kN1519, 0x0258, kH402}, {kN1520, 0x0252, kH194}, {kN1521, 0x022D, kH194},
    {kN1522, 0x022E, kH194}, {kN1523, 0x022F, kH194}, {kN1524, 0x0230, kH194}, {kN1525, 0x0231, kH194},
    {kN1526, 0x0251, kH194}, {kN1527, 0x022C, kH194}, {kN1528, 0x024D, kH19}, {kN1529, 0x020B, kH384},
    {kN1530, 0x0248, kH403}, {kN1531, 0x0218, kH235}, {kN1532, 0x0219, kH219}, {kN1533, 0x025A, kH404},
    {kN1534, 0x025B, kH405}, {kN1535, 0x01F1, kH25}, {kN1536, 0x01F2, kH25}, {kN1537, 0x0246, kH406},
    {kN1538, 0x021A, kH407}, {kN1539, 0x0208, kH408}, {kN1540, 0x01F3, kH235}, {kN1541, 0x01F4, kH219},
    {kN1542, 0x021B, kH409}, {kN1543, 0x021C, kH237}, {kN1544, 0x0249, kH410}, {kN1545, 0x023A, kH411},
    {kN1546, 0x01F5, kH212}, {kN1547, 0x01F6, kH212}, {kN1548, 0x01F7, kH263}, {kN1549, 0x01F8, kH263},
    {kN1550, 0x0237, kH55}, {kN1551, 0x0242, kH119}, {kN1552, 0x01F9, kH266}, {kN1553, 0x01FA, kH276},
    {kN1554, 0x01FB, kH276}, {kN1555, 0x0263, kH412}, {kN1556, 0x01FC, kH279}, {kN1557, 0x01FD, kH279},
    {kN1558, 0x027C, kH413}, {kN1559, 0x027D, kH414}, {kN1560, 0x027B, kH415}, {kN1561, 0x0243, kH416},
    {kN1562, 0x022A, kH0}, {kN1563, 0x022B, kH0}, {kN1564, 0x0264, kH417}, {kN1565, 0x024A, kH293},
    {kN1566, 0x024B, kH19}, {kN1567, 0x0265, kH209}, {kN1568, 0x0240, kH25}, {kN823, 0x0266, kH418},
    {kN1569, 0x0267, kH419}, {kN1570, 0x01FF, kH25}, {kN1571, 0x01FE, kH25}, {kN1572, 0x0259, kH420},
    {kN1573, 0x0200, kH385}, {kN1574, 0x0201, kH46}, {kN1575, 0x0202, kH46}, {kN1576, 0x0203, kH47},
    {kN1577, 0x0204, kH47}, {kN1578, 0x021D, kH336}, {kN1579, 0x0270, kH390}, {kN1580, 0x0271, kH421},
    {kN1581, 0x0272, kH421}, {kN1582, 0x0256, kH422}, {kN1583, 0x0273, kH423}, {kN1584, 0x0274, kH424},
    {kN1585, 0x0275, kH424}, {kN1586, 0x027E, kH425}, {kN1587, 0x0280, kH426}, {kN1588, 0x0244, kH0},
    {kN1589, 0x0245, kH21}, {kN1590, 0x0268, kH427}, {kN1591, 0x0279, kH428}, {kN1592, 0x0206, kH25},
    {kN1593, 0x0205, kH25}, {kN1594, 0x0276, kH322}, {kN1595, 0x0254, kH429}, {kN1596, 0x0207, kH159},
    {kN1597, 0x0209, kH430}, {kN1598, 0x0277, kH431}, {kN1599, 0x0278, kH431}, {kN1600, 0x0269, kH432},
    {kN1601, 0x026A, kH433}, {kN1602, 0x0239, kH16}, {kN1603, 0x021E, kH359},
};

const char16_t* const FunctionCategoryNames[kFunctionLanguageCount * kFunctionCategoryCount] = {
    // English
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Brazilian Portuguese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Simplified Chinese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Traditional Chinese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Czech
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Danish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Dutch
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Finnish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // French
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // German
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Hungarian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Italian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Japanese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Korean
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Norwegian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Polish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Romanian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Russian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Spanish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Swedish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Turkish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Indonesian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Vietnamese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Ukrainian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Thai
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
};
