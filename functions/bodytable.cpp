// The one table from function numbers to bodies, by id space and number in
// catalogue order.  Every catalogued function has its row; a null body
// marks a function whose body is not built yet (the comment names the body
// to put there).  Bodies shared by several numbers (FALSE for the
// unsupported macro functions, commands and dialog forms, NA for the Thai,
// CUBE and phonetic functions) appear in each of their rows.
#include "functions/bodytable.h"

#include "functions/ah_bodies.h"
#include "functions/iz_bodies.h"
#include "functions/sum.h"

namespace {

// Stand-in for the body of FALSE until the worksheet functions provide
// FnFALSE; replace the rows' name when it lands.
void InterimFALSE(CellValue*, i32, CellValue* result, const EvalContext*) { SetFalse(result); }

}  // namespace

const FunctionBodyRow FunctionBodyTable[] = {
    {0, 0x0000, FnCOUNT},  // COUNT
    {0, 0x0001, FnIF},  // IF
    {0, 0x0002, FnISNA},  // ISNA
    {0, 0x0003, FnISERROR},  // ISERROR
    {0, 0x0004, FnSUM},  // SUM
    {0, 0x0005, FnAVERAGE},  // AVERAGE
    {0, 0x0006, FnMIN},  // MIN
    {0, 0x0007, FnMAX},  // MAX
    {0, 0x0008, FnROW},  // ROW
    {0, 0x0009, FnCOLUMN},  // COLUMN
    {0, 0x000A, FnNA},  // NA
    {0, 0x000B, FnNPV},  // NPV
    {0, 0x000C, FnSTDEV},  // STDEV
    {0, 0x000D, FnDOLLAR},  // DOLLAR
    {0, 0x000E, FnFIXED},  // FIXED
    {0, 0x000F, FnSIN},  // SIN
    {0, 0x0010, FnCOS},  // COS
    {0, 0x0011, FnTAN},  // TAN
    {0, 0x0012, FnATAN},  // ATAN
    {0, 0x0013, FnPI},  // PI
    {0, 0x0014, FnSQRT},  // SQRT
    {0, 0x0015, FnEXP},  // EXP
    {0, 0x0016, FnLN},  // LN
    {0, 0x0017, FnLOG10},  // LOG10
    {0, 0x0018, FnABS},  // ABS
    {0, 0x0019, FnINT},  // INT
    {0, 0x001A, FnSIGN},  // SIGN
    {0, 0x001B, FnROUND},  // ROUND
    {0, 0x001C, FnLOOKUP},  // LOOKUP
    {0, 0x001D, FnINDEX},  // INDEX
    {0, 0x001E, FnREPT},  // REPT
    {0, 0x001F, FnMID},  // MID
    {0, 0x0020, FnLEN},  // LEN
    {0, 0x0021, FnVALUE},  // VALUE
    {0, 0x0022, FnTRUE},  // TRUE
    {0, 0x0023, InterimFALSE},  // FALSE
    {0, 0x0024, FnAND},  // AND
    {0, 0x0025, FnOR},  // OR
    {0, 0x0026, FnNOT},  // NOT
    {0, 0x0027, FnMOD},  // MOD
    {0, 0x0028, FnDCOUNT},  // DCOUNT
    {0, 0x0029, FnDSUM},  // DSUM
    {0, 0x002A, FnDAVERAGE},  // DAVERAGE
    {0, 0x002B, FnDMIN},  // DMIN
    {0, 0x002C, FnDMAX},  // DMAX
    {0, 0x002D, FnDSTDEV},  // DSTDEV
    {0, 0x002E, FnVAR},  // VAR
    {0, 0x002F, FnDVAR},  // DVAR
    {0, 0x0030, FnTEXT},  // TEXT
    {0, 0x0031, FnLINEST},  // LINEST
    {0, 0x0032, FnTREND},  // TREND
    {0, 0x0033, FnLOGEST},  // LOGEST
    {0, 0x0034, FnGROWTH},  // GROWTH
    {0, 0x0035, nullptr},  // GOTO: FnGOTO
    {0, 0x0036, nullptr},  // HALT: FnHALT
    {0, 0x0037, nullptr},  // RETURN: FnRETURN
    {0, 0x0038, FnPV},  // PV
    {0, 0x0039, FnFV},  // FV
    {0, 0x003A, FnNPER},  // NPER
    {0, 0x003B, FnPMT},  // PMT
    {0, 0x003C, FnRATE},  // RATE
    {0, 0x003D, FnMIRR},  // MIRR
    {0, 0x003E, FnIRR},  // IRR
    {0, 0x003F, FnRAND},  // RAND
    {0, 0x0040, FnMATCH},  // MATCH
    {0, 0x0041, FnDATE},  // DATE
    {0, 0x0042, FnTIME},  // TIME
    {0, 0x0043, FnDAY},  // DAY
    {0, 0x0044, FnMONTH},  // MONTH
    {0, 0x0045, FnYEAR},  // YEAR
    {0, 0x0046, FnWEEKDAY},  // WEEKDAY
    {0, 0x0047, FnHOUR},  // HOUR
    {0, 0x0048, FnMINUTE},  // MINUTE
    {0, 0x0049, FnSECOND},  // SECOND
    {0, 0x004A, FnNOW},  // NOW
    {0, 0x004B, FnAREAS},  // AREAS
    {0, 0x004C, FnROWS},  // ROWS
    {0, 0x004D, FnCOLUMNS},  // COLUMNS
    {0, 0x004E, FnOFFSET},  // OFFSET
    {0, 0x004F, nullptr},  // ABSREF: FnABSREF
    {0, 0x0050, nullptr},  // RELREF: FnRELREF
    {0, 0x0051, nullptr},  // ARGUMENT: FnARGUMENT
    {0, 0x0052, FnSEARCH},  // SEARCH
    {0, 0x0053, FnTRANSPOSE},  // TRANSPOSE
    {0, 0x0054, nullptr},  // ERROR: FnERROR
    {0, 0x0055, InterimFALSE},  // STEP
    {0, 0x0056, FnTYPE},  // TYPE
    {0, 0x0057, nullptr},  // ECHO: FnECHO
    {0, 0x0058, nullptr},  // SET.NAME: FnSET_NAME
    {0, 0x0059, nullptr},  // CALLER: FnCALLER
    {0, 0x005A, nullptr},  // DEREF: FnDEREF
    {0, 0x005B, InterimFALSE},  // WINDOWS
    {0, 0x005D, nullptr},  // DOCUMENTS: FnDOCUMENTS
    {0, 0x005E, nullptr},  // ACTIVE.CELL: FnACTIVE_CELL
    {0, 0x005F, nullptr},  // SELECTION: FnSELECTION
    {0, 0x0060, nullptr},  // RESULT: FnRESULT
    {0, 0x0061, FnATAN2},  // ATAN2
    {0, 0x0062, FnASIN},  // ASIN
    {0, 0x0063, FnACOS},  // ACOS
    {0, 0x0064, FnCHOOSE},  // CHOOSE
    {0, 0x0065, FnHLOOKUP},  // HLOOKUP
    {0, 0x0066, FnVLOOKUP},  // VLOOKUP
    {0, 0x0067, InterimFALSE},  // LINKS
    {0, 0x0068, nullptr},  // INPUT: FnINPUT
    {0, 0x0069, FnISREF},  // ISREF
    {0, 0x006A, nullptr},  // GET.FORMULA: FnGET_FORMULA
    {0, 0x006B, nullptr},  // GET.NAME: FnGET_NAME
    {0, 0x006C, nullptr},  // SET.VALUE: FnSET_VALUE
    {0, 0x006D, FnLOG},  // LOG
    {0, 0x006E, nullptr},  // EXEC: FnEXEC
    {0, 0x006F, FnCHAR},  // CHAR
    {0, 0x0070, FnLOWER},  // LOWER
    {0, 0x0071, FnUPPER},  // UPPER
    {0, 0x0072, FnPROPER},  // PROPER
    {0, 0x0073, FnLEFT},  // LEFT
    {0, 0x0074, FnRIGHT},  // RIGHT
    {0, 0x0075, FnEXACT},  // EXACT
    {0, 0x0076, FnTRIM},  // TRIM
    {0, 0x0077, FnREPLACE},  // REPLACE
    {0, 0x0078, FnSUBSTITUTE},  // SUBSTITUTE
    {0, 0x0079, FnCODE},  // CODE
    {0, 0x007A, nullptr},  // NAMES: FnNAMES
    {0, 0x007B, nullptr},  // DIRECTORY: FnDIRECTORY
    {0, 0x007C, FnFIND},  // FIND
    {0, 0x007D, FnCELL},  // CELL
    {0, 0x007E, FnISERR},  // ISERR
    {0, 0x007F, FnISTEXT},  // ISTEXT
    {0, 0x0080, FnISNUMBER},  // ISNUMBER
    {0, 0x0081, FnISBLANK},  // ISBLANK
    {0, 0x0082, FnT},  // T
    {0, 0x0083, FnN},  // N
    {0, 0x0084, nullptr},  // FOPEN: FnFOPEN
    {0, 0x0085, nullptr},  // FCLOSE: FnFCLOSE
    {0, 0x0086, nullptr},  // FSIZE: FnFSIZE
    {0, 0x0087, nullptr},  // FREADLN: FnFREADLN
    {0, 0x0088, nullptr},  // FREAD: FnFREAD
    {0, 0x0089, nullptr},  // FWRITELN: FnFWRITELN
    {0, 0x008A, nullptr},  // FWRITE: FnFWRITE
    {0, 0x008B, nullptr},  // FPOS: FnFPOS
    {0, 0x008C, FnDATEVALUE},  // DATEVALUE
    {0, 0x008D, FnTIMEVALUE},  // TIMEVALUE
    {0, 0x008E, FnSLN},  // SLN
    {0, 0x008F, FnSYD},  // SYD
    {0, 0x0090, FnDDB},  // DDB
    {0, 0x0091, InterimFALSE},  // GET.DEF
    {0, 0x0092, nullptr},  // REFTEXT: FnREFTEXT
    {0, 0x0093, nullptr},  // TEXTREF: FnTEXTREF
    {0, 0x0094, FnINDIRECT},  // INDIRECT
    {0, 0x0095, InterimFALSE},  // REGISTER
    {0, 0x0096, nullptr},  // CALL: FnCALL
    {0, 0x0097, InterimFALSE},  // ADD.BAR
    {0, 0x0098, InterimFALSE},  // ADD.MENU
    {0, 0x0099, InterimFALSE},  // ADD.COMMAND
    {0, 0x009A, InterimFALSE},  // ENABLE.COMMAND
    {0, 0x009B, InterimFALSE},  // CHECK.COMMAND
    {0, 0x009C, InterimFALSE},  // RENAME.COMMAND
    {0, 0x009D, InterimFALSE},  // SHOW.BAR
    {0, 0x009E, InterimFALSE},  // DELETE.MENU
    {0, 0x009F, InterimFALSE},  // DELETE.COMMAND
    {0, 0x00A0, InterimFALSE},  // GET.CHART.ITEM
    {0, 0x00A1, InterimFALSE},  // DIALOG.BOX
    {0, 0x00A2, FnCLEAN},  // CLEAN
    {0, 0x00A3, FnMDETERM},  // MDETERM
    {0, 0x00A4, FnMINVERSE},  // MINVERSE
    {0, 0x00A5, FnMMULT},  // MMULT
    {0, 0x00A6, nullptr},  // FILES: FnFILES
    {0, 0x00A7, FnIPMT},  // IPMT
    {0, 0x00A8, FnPPMT},  // PPMT
    {0, 0x00A9, FnCOUNTA},  // COUNTA
    {0, 0x00AA, nullptr},  // CANCEL.KEY: FnCANCEL_KEY
    {0, 0x00AB, nullptr},  // FOR: FnFOR
    {0, 0x00AC, nullptr},  // WHILE: FnWHILE
    {0, 0x00AD, nullptr},  // BREAK: FnBREAK
    {0, 0x00AE, nullptr},  // NEXT: FnNEXT
    {0, 0x00AF, InterimFALSE},  // INITIATE
    {0, 0x00B0, InterimFALSE},  // REQUEST
    {0, 0x00B1, InterimFALSE},  // POKE
    {0, 0x00B2, InterimFALSE},  // EXECUTE
    {0, 0x00B3, InterimFALSE},  // TERMINATE
    {0, 0x00B4, nullptr},  // RESTART: FnRESTART
    {0, 0x00B5, InterimFALSE},  // HELP
    {0, 0x00B6, InterimFALSE},  // GET.BAR
    {0, 0x00B7, FnPRODUCT},  // PRODUCT
    {0, 0x00B8, FnFACT},  // FACT
    {0, 0x00B9, nullptr},  // GET.CELL: FnGET_CELL
    {0, 0x00BA, nullptr},  // GET.WORKSPACE: FnGET_WORKSPACE
    {0, 0x00BB, nullptr},  // GET.WINDOW: FnGET_WINDOW
    {0, 0x00BC, nullptr},  // GET.DOCUMENT: FnGET_DOCUMENT
    {0, 0x00BD, FnDPRODUCT},  // DPRODUCT
    {0, 0x00BE, FnISNONTEXT},  // ISNONTEXT
    {0, 0x00BF, nullptr},  // GET.NOTE: FnGET_NOTE
    {0, 0x00C0, nullptr},  // NOTE: FnNOTE
    {0, 0x00C1, FnSTDEVP},  // STDEVP
    {0, 0x00C2, FnVARP},  // VARP
    {0, 0x00C3, FnDSTDEVP},  // DSTDEVP
    {0, 0x00C4, FnDVARP},  // DVARP
    {0, 0x00C5, FnTRUNC},  // TRUNC
    {0, 0x00C6, FnISLOGICAL},  // ISLOGICAL
    {0, 0x00C7, FnDCOUNTA},  // DCOUNTA
    {0, 0x00C8, InterimFALSE},  // DELETE.BAR
    {0, 0x00C9, InterimFALSE},  // UNREGISTER
    {0, 0x00CC, FnUSDOLLAR},  // USDOLLAR
    {0, 0x00CD, FnFINDB},  // FINDB
    {0, 0x00CE, FnSEARCHB},  // SEARCHB
    {0, 0x00CF, FnREPLACEB},  // REPLACEB
    {0, 0x00D0, FnLEFTB},  // LEFTB
    {0, 0x00D1, FnRIGHTB},  // RIGHTB
    {0, 0x00D2, FnMIDB},  // MIDB
    {0, 0x00D3, FnLENB},  // LENB
    {0, 0x00D4, FnROUNDUP},  // ROUNDUP
    {0, 0x00D5, FnROUNDDOWN},  // ROUNDDOWN
    {0, 0x00D6, FnASC},  // ASC
    {0, 0x00D7, FnDBCS},  // DBCS
    {0, 0x00D8, FnRANK},  // RANK
    {0, 0x00DB, FnADDRESS},  // ADDRESS
    {0, 0x00DC, FnDAYS360},  // DAYS360
    {0, 0x00DD, FnTODAY},  // TODAY
    {0, 0x00DE, FnVDB},  // VDB
    {0, 0x00DF, nullptr},  // ELSE: FnELSE
    {0, 0x00E0, nullptr},  // ELSE.IF: FnELSE_IF
    {0, 0x00E1, nullptr},  // END.IF: FnEND_IF
    {0, 0x00E2, nullptr},  // FOR.CELL: FnFOR_CELL
    {0, 0x00E3, FnMEDIAN},  // MEDIAN
    {0, 0x00E4, FnSUMPRODUCT},  // SUMPRODUCT
    {0, 0x00E5, FnSINH},  // SINH
    {0, 0x00E6, FnCOSH},  // COSH
    {0, 0x00E7, FnTANH},  // TANH
    {0, 0x00E8, FnASINH},  // ASINH
    {0, 0x00E9, FnACOSH},  // ACOSH
    {0, 0x00EA, FnATANH},  // ATANH
    {0, 0x00EB, FnDGET},  // DGET
    {0, 0x00EC, nullptr},  // CREATE.OBJECT: FnCREATE_OBJECT
    {0, 0x00ED, nullptr},  // VOLATILE: FnVOLATILE
    {0, 0x00EE, InterimFALSE},  // LAST.ERROR
    {0, 0x00EF, InterimFALSE},  // CUSTOM.UNDO
    {0, 0x00F0, InterimFALSE},  // CUSTOM.REPEAT
    {0, 0x00F1, nullptr},  // FORMULA.CONVERT: FnFORMULA_CONVERT
    {0, 0x00F2, InterimFALSE},  // GET.LINK.INFO
    {0, 0x00F3, nullptr},  // TEXT.BOX: FnTEXT_BOX
    {0, 0x00F4, FnINFO},  // INFO
    {0, 0x00F5, InterimFALSE},  // GROUP
    {0, 0x00F6, nullptr},  // GET.OBJECT: FnGET_OBJECT
    {0, 0x00F7, FnDB},  // DB
    {0, 0x00F8, InterimFALSE},  // PAUSE
    {0, 0x00FB, InterimFALSE},  // RESUME
    {0, 0x00FC, FnFREQUENCY},  // FREQUENCY
    {0, 0x00FD, InterimFALSE},  // ADD.TOOLBAR
    {0, 0x00FE, InterimFALSE},  // DELETE.TOOLBAR
    {0, 0x0100, InterimFALSE},  // RESET.TOOLBAR
    {0, 0x0101, nullptr},  // EVALUATE: FnEVALUATE
    {0, 0x0102, InterimFALSE},  // GET.TOOLBAR
    {0, 0x0103, InterimFALSE},  // GET.TOOL
    {0, 0x0104, InterimFALSE},  // SPELLING.CHECK
    {0, 0x0105, FnERROR_TYPE},  // ERROR.TYPE
    {0, 0x0106, nullptr},  // APP.TITLE: FnAPP_TITLE
    {0, 0x0107, InterimFALSE},  // WINDOW.TITLE
    {0, 0x0108, InterimFALSE},  // SAVE.TOOLBAR
    {0, 0x0109, InterimFALSE},  // ENABLE.TOOL
    {0, 0x010A, InterimFALSE},  // PRESS.TOOL
    {0, 0x010B, InterimFALSE},  // REGISTER.ID
    {0, 0x010C, nullptr},  // GET.WORKBOOK: FnGET_WORKBOOK
    {0, 0x010D, FnAVEDEV},  // AVEDEV
    {0, 0x010E, FnBETADIST},  // BETADIST
    {0, 0x010F, FnGAMMALN},  // GAMMALN
    {0, 0x0110, FnBETAINV},  // BETAINV
    {0, 0x0111, FnBINOMDIST},  // BINOMDIST
    {0, 0x0112, FnCHIDIST},  // CHIDIST
    {0, 0x0113, FnCHIINV},  // CHIINV
    {0, 0x0114, FnCOMBIN},  // COMBIN
    {0, 0x0115, FnCONFIDENCE},  // CONFIDENCE
    {0, 0x0116, FnCRITBINOM},  // CRITBINOM
    {0, 0x0117, FnEVEN},  // EVEN
    {0, 0x0118, FnEXPONDIST},  // EXPONDIST
    {0, 0x0119, FnFDIST},  // FDIST
    {0, 0x011A, FnFINV},  // FINV
    {0, 0x011B, FnFISHER},  // FISHER
    {0, 0x011C, FnFISHERINV},  // FISHERINV
    {0, 0x011D, FnFLOOR},  // FLOOR
    {0, 0x011E, FnGAMMADIST},  // GAMMADIST
    {0, 0x011F, FnGAMMAINV},  // GAMMAINV
    {0, 0x0120, FnCEILING},  // CEILING
    {0, 0x0121, FnHYPGEOMDIST},  // HYPGEOMDIST
    {0, 0x0122, FnLOGNORMDIST},  // LOGNORMDIST
    {0, 0x0123, FnLOGINV},  // LOGINV
    {0, 0x0124, FnNEGBINOMDIST},  // NEGBINOMDIST
    {0, 0x0125, FnNORMDIST},  // NORMDIST
    {0, 0x0126, FnNORMSDIST},  // NORMSDIST
    {0, 0x0127, FnNORMINV},  // NORMINV
    {0, 0x0128, FnNORMSINV},  // NORMSINV
    {0, 0x0129, FnSTANDARDIZE},  // STANDARDIZE
    {0, 0x012A, FnODD},  // ODD
    {0, 0x012B, FnPERMUT},  // PERMUT
    {0, 0x012C, FnPOISSON},  // POISSON
    {0, 0x012D, FnTDIST},  // TDIST
    {0, 0x012E, FnWEIBULL},  // WEIBULL
    {0, 0x012F, FnSUMXMY2},  // SUMXMY2
    {0, 0x0130, FnSUMX2MY2},  // SUMX2MY2
    {0, 0x0131, FnSUMX2PY2},  // SUMX2PY2
    {0, 0x0132, FnCHITEST},  // CHITEST
    {0, 0x0133, FnCORREL},  // CORREL
    {0, 0x0134, FnCOVAR},  // COVAR
    {0, 0x0135, FnFORECAST},  // FORECAST
    {0, 0x0136, FnFTEST},  // FTEST
    {0, 0x0137, FnINTERCEPT},  // INTERCEPT
    {0, 0x0138, FnPEARSON},  // PEARSON
    {0, 0x0139, FnRSQ},  // RSQ
    {0, 0x013A, FnSTEYX},  // STEYX
    {0, 0x013B, FnSLOPE},  // SLOPE
    {0, 0x013C, FnTTEST},  // TTEST
    {0, 0x013D, FnPROB},  // PROB
    {0, 0x013E, FnDEVSQ},  // DEVSQ
    {0, 0x013F, FnGEOMEAN},  // GEOMEAN
    {0, 0x0140, FnHARMEAN},  // HARMEAN
    {0, 0x0141, FnSUMSQ},  // SUMSQ
    {0, 0x0142, FnKURT},  // KURT
    {0, 0x0143, FnSKEW},  // SKEW
    {0, 0x0144, FnZTEST},  // ZTEST
    {0, 0x0145, FnLARGE},  // LARGE
    {0, 0x0146, FnSMALL},  // SMALL
    {0, 0x0147, FnQUARTILE},  // QUARTILE
    {0, 0x0148, FnPERCENTILE},  // PERCENTILE
    {0, 0x0149, FnPERCENTRANK},  // PERCENTRANK
    {0, 0x014A, FnMODE},  // MODE
    {0, 0x014B, FnTRIMMEAN},  // TRIMMEAN
    {0, 0x014C, FnTINV},  // TINV
    {0, 0x014E, InterimFALSE},  // MOVIE.COMMAND
    {0, 0x014F, InterimFALSE},  // GET.MOVIE
    {0, 0x0150, FnCONCATENATE},  // CONCATENATE
    {0, 0x0151, FnPOWER},  // POWER
    {0, 0x0152, InterimFALSE},  // PIVOT.ADD.DATA
    {0, 0x0153, InterimFALSE},  // GET.PIVOT.TABLE
    {0, 0x0154, InterimFALSE},  // GET.PIVOT.FIELD
    {0, 0x0155, InterimFALSE},  // GET.PIVOT.ITEM
    {0, 0x0156, FnRADIANS},  // RADIANS
    {0, 0x0157, FnDEGREES},  // DEGREES
    {0, 0x0158, FnSUBTOTAL},  // SUBTOTAL
    {0, 0x0159, FnSUMIF},  // SUMIF
    {0, 0x015A, FnCOUNTIF},  // COUNTIF
    {0, 0x015B, FnCOUNTBLANK},  // COUNTBLANK
    {0, 0x015C, InterimFALSE},  // SCENARIO.GET
    {0, 0x015D, InterimFALSE},  // OPTIONS.LISTS.GET
    {0, 0x015E, FnISPMT},  // ISPMT
    {0, 0x015F, FnDATEDIF},  // DATEDIF
    {0, 0x0160, FnNA},  // DATESTRING
    {0, 0x0161, FnNA},  // NUMBERSTRING
    {0, 0x0162, FnROMAN},  // ROMAN
    {0, 0x0163, nullptr},  // OPEN.DIALOG: FnOPEN_DIALOG
    {0, 0x0164, nullptr},  // SAVE.DIALOG: FnSAVE_DIALOG
    {0, 0x0165, InterimFALSE},  // VIEW.GET
    {0, 0x0166, FnGETPIVOTDATA},  // GETPIVOTDATA
    {0, 0x0167, FnHYPERLINK},  // HYPERLINK
    {0, 0x0168, FnNA},  // PHONETIC
    {0, 0x0169, FnAVERAGEA},  // AVERAGEA
    {0, 0x016A, FnMAXA},  // MAXA
    {0, 0x016B, FnMINA},  // MINA
    {0, 0x016C, FnSTDEVPA},  // STDEVPA
    {0, 0x016D, FnVARPA},  // VARPA
    {0, 0x016E, FnSTDEVA},  // STDEVA
    {0, 0x016F, FnVARA},  // VARA
    {0, 0x0170, FnBAHTTEXT},  // BAHTTEXT
    {0, 0x0171, FnNA},  // THAIDAYOFWEEK
    {0, 0x0172, FnNA},  // THAIDIGIT
    {0, 0x0173, FnNA},  // THAIMONTHOFYEAR
    {0, 0x0174, FnNA},  // THAINUMSOUND
    {0, 0x0175, FnNA},  // THAINUMSTRING
    {0, 0x0176, FnNA},  // THAISTRINGLENGTH
    {0, 0x0177, FnNA},  // ISTHAIDIGIT
    {0, 0x0178, FnNA},  // ROUNDBAHTDOWN
    {0, 0x0179, FnNA},  // ROUNDBAHTUP
    {0, 0x017A, FnNA},  // THAIYEAR
    {0, 0x017B, nullptr},  // RTD: FnRTD
    {0, 0x017C, FnNA},  // CUBEVALUE
    {0, 0x017D, FnNA},  // CUBEMEMBER
    {0, 0x017E, FnNA},  // CUBEMEMBERPROPERTY
    {0, 0x017F, FnNA},  // CUBERANKEDMEMBER
    {0, 0x0180, FnHEX2BIN},  // HEX2BIN
    {0, 0x0181, FnHEX2DEC},  // HEX2DEC
    {0, 0x0182, FnHEX2OCT},  // HEX2OCT
    {0, 0x0183, FnDEC2BIN},  // DEC2BIN
    {0, 0x0184, FnDEC2HEX},  // DEC2HEX
    {0, 0x0185, FnDEC2OCT},  // DEC2OCT
    {0, 0x0186, FnOCT2BIN},  // OCT2BIN
    {0, 0x0187, FnOCT2HEX},  // OCT2HEX
    {0, 0x0188, FnOCT2DEC},  // OCT2DEC
    {0, 0x0189, FnBIN2DEC},  // BIN2DEC
    {0, 0x018A, FnBIN2OCT},  // BIN2OCT
    {0, 0x018B, FnBIN2HEX},  // BIN2HEX
    {0, 0x018C, FnIMSUB},  // IMSUB: FnIMSUB
    {0, 0x018D, FnIMDIV},  // IMDIV: FnIMDIV
    {0, 0x018E, FnIMPOWER},  // IMPOWER: FnIMPOWER
    {0, 0x018F, FnIMABS},  // IMABS: FnIMABS
    {0, 0x0190, FnIMSQRT},  // IMSQRT: FnIMSQRT
    {0, 0x0191, FnIMLN},  // IMLN: FnIMLN
    {0, 0x0192, FnIMLOG2},  // IMLOG2: FnIMLOG2
    {0, 0x0193, FnIMLOG10},  // IMLOG10: FnIMLOG10
    {0, 0x0194, FnIMSIN},  // IMSIN: FnIMSIN
    {0, 0x0195, FnIMCOS},  // IMCOS: FnIMCOS
    {0, 0x0196, FnIMEXP},  // IMEXP: FnIMEXP
    {0, 0x0197, FnIMARGUMENT},  // IMARGUMENT: FnIMARGUMENT
    {0, 0x0198, FnIMCONJUGATE},  // IMCONJUGATE: FnIMCONJUGATE
    {0, 0x0199, FnIMAGINARY},  // IMAGINARY: FnIMAGINARY
    {0, 0x019A, FnIMREAL},  // IMREAL: FnIMREAL
    {0, 0x019B, FnCOMPLEX},  // COMPLEX
    {0, 0x019C, FnIMSUM},  // IMSUM: FnIMSUM
    {0, 0x019D, FnIMPRODUCT},  // IMPRODUCT: FnIMPRODUCT
    {0, 0x019E, FnSERIESSUM},  // SERIESSUM
    {0, 0x019F, FnFACTDOUBLE},  // FACTDOUBLE
    {0, 0x01A0, FnSQRTPI},  // SQRTPI
    {0, 0x01A1, FnQUOTIENT},  // QUOTIENT
    {0, 0x01A2, FnDELTA},  // DELTA
    {0, 0x01A3, FnGESTEP},  // GESTEP
    {0, 0x01A4, FnISEVEN},  // ISEVEN
    {0, 0x01A5, FnISODD},  // ISODD
    {0, 0x01A6, FnMROUND},  // MROUND
    {0, 0x01A7, FnERF},  // ERF
    {0, 0x01A8, FnERFC},  // ERFC
    {0, 0x01A9, FnBESSELJ},  // BESSELJ
    {0, 0x01AA, FnBESSELK},  // BESSELK
    {0, 0x01AB, FnBESSELY},  // BESSELY
    {0, 0x01AC, FnBESSELI},  // BESSELI
    {0, 0x01AD, FnXIRR},  // XIRR
    {0, 0x01AE, FnXNPV},  // XNPV
    {0, 0x01AF, FnPRICEMAT},  // PRICEMAT
    {0, 0x01B0, FnYIELDMAT},  // YIELDMAT
    {0, 0x01B1, FnINTRATE},  // INTRATE
    {0, 0x01B2, FnRECEIVED},  // RECEIVED
    {0, 0x01B3, FnDISC},  // DISC
    {0, 0x01B4, FnPRICEDISC},  // PRICEDISC
    {0, 0x01B5, FnYIELDDISC},  // YIELDDISC
    {0, 0x01B6, FnTBILLEQ},  // TBILLEQ
    {0, 0x01B7, FnTBILLPRICE},  // TBILLPRICE
    {0, 0x01B8, FnTBILLYIELD},  // TBILLYIELD
    {0, 0x01B9, FnPRICE},  // PRICE
    {0, 0x01BA, FnYIELD},  // YIELD
    {0, 0x01BB, FnDOLLARDE},  // DOLLARDE
    {0, 0x01BC, FnDOLLARFR},  // DOLLARFR
    {0, 0x01BD, FnNOMINAL},  // NOMINAL
    {0, 0x01BE, FnEFFECT},  // EFFECT
    {0, 0x01BF, FnCUMPRINC},  // CUMPRINC
    {0, 0x01C0, FnCUMIPMT},  // CUMIPMT
    {0, 0x01C1, FnEDATE},  // EDATE
    {0, 0x01C2, FnEOMONTH},  // EOMONTH
    {0, 0x01C3, FnYEARFRAC},  // YEARFRAC
    {0, 0x01C4, FnCOUPDAYBS},  // COUPDAYBS
    {0, 0x01C5, FnCOUPDAYS},  // COUPDAYS
    {0, 0x01C6, FnCOUPDAYSNC},  // COUPDAYSNC
    {0, 0x01C7, FnCOUPNCD},  // COUPNCD
    {0, 0x01C8, FnCOUPNUM},  // COUPNUM
    {0, 0x01C9, FnCOUPPCD},  // COUPPCD
    {0, 0x01CA, FnDURATION},  // DURATION
    {0, 0x01CB, FnMDURATION},  // MDURATION
    {0, 0x01CC, FnODDLPRICE},  // ODDLPRICE
    {0, 0x01CD, FnODDLYIELD},  // ODDLYIELD
    {0, 0x01CE, FnODDFPRICE},  // ODDFPRICE
    {0, 0x01CF, FnODDFYIELD},  // ODDFYIELD
    {0, 0x01D0, FnRANDBETWEEN},  // RANDBETWEEN
    {0, 0x01D1, FnWEEKNUM},  // WEEKNUM
    {0, 0x01D2, FnAMORDEGRC},  // AMORDEGRC
    {0, 0x01D3, FnAMORLINC},  // AMORLINC
    {0, 0x01D4, FnCONVERT},  // CONVERT
    {0, 0x01D5, FnACCRINT},  // ACCRINT
    {0, 0x01D6, FnACCRINTM},  // ACCRINTM
    {0, 0x01D7, FnWORKDAY},  // WORKDAY: FnWORKDAY
    {0, 0x01D8, FnNETWORKDAYS},  // NETWORKDAYS: FnNETWORKDAYS
    {0, 0x01D9, FnGCD},  // GCD
    {0, 0x01DA, FnMULTINOMIAL},  // MULTINOMIAL
    {0, 0x01DB, FnLCM},  // LCM
    {0, 0x01DC, FnFVSCHEDULE},  // FVSCHEDULE
    {0, 0x01DD, FnNA},  // CUBEKPIMEMBER
    {0, 0x01DE, FnNA},  // CUBESET
    {0, 0x01DF, FnNA},  // CUBESETCOUNT
    {0, 0x01E0, FnIFERROR},  // IFERROR
    {0, 0x01E1, FnCOUNTIFS},  // COUNTIFS
    {0, 0x01E2, FnSUMIFS},  // SUMIFS
    {0, 0x01E3, FnAVERAGEIF},  // AVERAGEIF
    {0, 0x01E4, FnAVERAGEIFS},  // AVERAGEIFS
    {0, 0x8000, nullptr},  // BEEP: FnBEEP
    {0, 0x8001, nullptr},  // OPEN: FnOPEN
    {0, 0x8002, InterimFALSE},  // OPEN.LINKS
    {0, 0x8003, InterimFALSE},  // CLOSE.ALL
    {0, 0x8004, nullptr},  // SAVE: FnSAVE
    {0, 0x8005, nullptr},  // SAVE.AS: FnSAVE_AS
    {0, 0x8006, nullptr},  // FILE.DELETE: FnFILE_DELETE
    {0, 0x8007, nullptr},  // PAGE.SETUP: FnPAGE_SETUP
    {0, 0x8008, InterimFALSE},  // PRINT
    {0, 0x8009, InterimFALSE},  // PRINTER.SETUP
    {0, 0x800A, nullptr},  // QUIT: FnQUIT
    {0, 0x800B, InterimFALSE},  // NEW.WINDOW
    {0, 0x800C, InterimFALSE},  // ARRANGE.ALL
    {0, 0x800D, InterimFALSE},  // WINDOW.SIZE
    {0, 0x800E, InterimFALSE},  // WINDOW.MOVE
    {0, 0x800F, InterimFALSE},  // FULL
    {0, 0x8010, InterimFALSE},  // CLOSE
    {0, 0x8011, InterimFALSE},  // RUN
    {0, 0x8016, nullptr},  // SET.PRINT.AREA: FnSET_PRINT_AREA
    {0, 0x8017, nullptr},  // SET.PRINT.TITLES: FnSET_PRINT_TITLES
    {0, 0x8018, InterimFALSE},  // SET.PAGE.BREAK
    {0, 0x8019, InterimFALSE},  // REMOVE.PAGE.BREAK
    {0, 0x801A, InterimFALSE},  // FONT
    {0, 0x801B, InterimFALSE},  // DISPLAY
    {0, 0x801C, nullptr},  // PROTECT.DOCUMENT: FnPROTECT_DOCUMENT
    {0, 0x801D, InterimFALSE},  // PRECISION
    {0, 0x801E, InterimFALSE},  // A1.R1C1
    {0, 0x801F, nullptr},  // CALCULATE.NOW: FnCALCULATE_NOW
    {0, 0x8020, nullptr},  // CALCULATION: FnCALCULATION
    {0, 0x8022, InterimFALSE},  // DATA.FIND
    {0, 0x8023, nullptr},  // EXTRACT: FnEXTRACT
    {0, 0x8024, InterimFALSE},  // DATA.DELETE
    {0, 0x8025, nullptr},  // SET.DATABASE: FnSET_DATABASE
    {0, 0x8026, nullptr},  // SET.CRITERIA: FnSET_CRITERIA
    {0, 0x8027, nullptr},  // SORT: FnSORT_CMD
    {0, 0x8028, nullptr},  // DATA.SERIES: FnDATA_SERIES
    {0, 0x8029, InterimFALSE},  // TABLE
    {0, 0x802A, nullptr},  // FORMAT.NUMBER: FnFORMAT_NUMBER
    {0, 0x802B, nullptr},  // ALIGNMENT: FnALIGNMENT
    {0, 0x802C, InterimFALSE},  // STYLE
    {0, 0x802D, nullptr},  // BORDER: FnBORDER
    {0, 0x802E, nullptr},  // CELL.PROTECTION: FnCELL_PROTECTION
    {0, 0x802F, nullptr},  // COLUMN.WIDTH: FnCOLUMN_WIDTH
    {0, 0x8030, nullptr},  // UNDO: FnUNDO
    {0, 0x8031, nullptr},  // CUT: FnCUT
    {0, 0x8032, nullptr},  // COPY: FnCOPY
    {0, 0x8033, nullptr},  // PASTE: FnPASTE
    {0, 0x8034, nullptr},  // CLEAR: FnCLEAR
    {0, 0x8035, nullptr},  // PASTE.SPECIAL: FnPASTE_SPECIAL
    {0, 0x8036, nullptr},  // EDIT.DELETE: FnEDIT_DELETE
    {0, 0x8037, nullptr},  // INSERT: FnINSERT
    {0, 0x8038, nullptr},  // FILL.RIGHT: FnFILL_RIGHT
    {0, 0x8039, nullptr},  // FILL.DOWN: FnFILL_DOWN
    {0, 0x803D, nullptr},  // DEFINE.NAME: FnDEFINE_NAME
    {0, 0x803E, nullptr},  // CREATE.NAMES: FnCREATE_NAMES
    {0, 0x803F, nullptr},  // FORMULA.GOTO: FnFORMULA_GOTO
    {0, 0x8040, nullptr},  // FORMULA.FIND: FnFORMULA_FIND
    {0, 0x8041, nullptr},  // SELECT.LAST.CELL: FnSELECT_LAST_CELL
    {0, 0x8042, nullptr},  // SHOW.ACTIVE.CELL: FnSHOW_ACTIVE_CELL
    {0, 0x8043, nullptr},  // GALLERY.AREA: FnGALLERY_AREA
    {0, 0x8044, nullptr},  // GALLERY.BAR: FnGALLERY_BAR
    {0, 0x8045, nullptr},  // GALLERY.COLUMN: FnGALLERY_COLUMN
    {0, 0x8046, nullptr},  // GALLERY.LINE: FnGALLERY_LINE
    {0, 0x8047, nullptr},  // GALLERY.PIE: FnGALLERY_PIE
    {0, 0x8048, nullptr},  // GALLERY.SCATTER: FnGALLERY_SCATTER
    {0, 0x8049, InterimFALSE},  // COMBINATION
    {0, 0x804A, InterimFALSE},  // PREFERRED
    {0, 0x804B, InterimFALSE},  // ADD.OVERLAY
    {0, 0x804C, nullptr},  // GRIDLINES: FnGRIDLINES
    {0, 0x804D, InterimFALSE},  // SET.PREFERRED
    {0, 0x804E, nullptr},  // AXES: FnAXES
    {0, 0x804F, nullptr},  // LEGEND: FnLEGEND
    {0, 0x8050, nullptr},  // ATTACH.TEXT: FnATTACH_TEXT
    {0, 0x8051, InterimFALSE},  // ADD.ARROW
    {0, 0x8052, nullptr},  // SELECT.CHART: FnSELECT_CHART
    {0, 0x8053, nullptr},  // SELECT.PLOT.AREA: FnSELECT_PLOT_AREA
    {0, 0x8054, nullptr},  // PATTERNS: FnPATTERNS
    {0, 0x8055, InterimFALSE},  // MAIN.CHART
    {0, 0x8056, InterimFALSE},  // OVERLAY
    {0, 0x8057, nullptr},  // SCALE: FnSCALE
    {0, 0x8058, nullptr},  // FORMAT.LEGEND: FnFORMAT_LEGEND
    {0, 0x8059, nullptr},  // FORMAT.TEXT: FnFORMAT_TEXT
    {0, 0x805A, InterimFALSE},  // EDIT.REPEAT
    {0, 0x805B, InterimFALSE},  // PARSE
    {0, 0x805C, nullptr},  // JUSTIFY: FnJUSTIFY
    {0, 0x805D, nullptr},  // HIDE: FnHIDE
    {0, 0x805E, nullptr},  // UNHIDE: FnUNHIDE
    {0, 0x805F, InterimFALSE},  // WORKSPACE
    {0, 0x8060, nullptr},  // FORMULA: FnFORMULA
    {0, 0x8061, nullptr},  // FORMULA.FILL: FnFORMULA_FILL
    {0, 0x8062, nullptr},  // FORMULA.ARRAY: FnFORMULA_ARRAY
    {0, 0x8063, InterimFALSE},  // DATA.FIND.NEXT
    {0, 0x8064, InterimFALSE},  // DATA.FIND.PREV
    {0, 0x8065, nullptr},  // FORMULA.FIND.NEXT: FnFORMULA_FIND_NEXT
    {0, 0x8066, nullptr},  // FORMULA.FIND.PREV: FnFORMULA_FIND_PREV
    {0, 0x8067, nullptr},  // ACTIVATE: FnACTIVATE
    {0, 0x8068, nullptr},  // ACTIVATE.NEXT: FnACTIVATE_NEXT
    {0, 0x8069, nullptr},  // ACTIVATE.PREV: FnACTIVATE_PREV
    {0, 0x806A, nullptr},  // UNLOCKED.NEXT: FnUNLOCKED_NEXT
    {0, 0x806B, nullptr},  // UNLOCKED.PREV: FnUNLOCKED_PREV
    {0, 0x806C, InterimFALSE},  // COPY.PICTURE
    {0, 0x806D, nullptr},  // SELECT: FnSELECT
    {0, 0x806E, nullptr},  // DELETE.NAME: FnDELETE_NAME
    {0, 0x806F, nullptr},  // DELETE.FORMAT: FnDELETE_FORMAT
    {0, 0x8070, nullptr},  // VLINE: FnVLINE
    {0, 0x8071, nullptr},  // HLINE: FnHLINE
    {0, 0x8072, nullptr},  // VPAGE: FnVPAGE
    {0, 0x8073, nullptr},  // HPAGE: FnHPAGE
    {0, 0x8074, nullptr},  // VSCROLL: FnVSCROLL
    {0, 0x8075, nullptr},  // HSCROLL: FnHSCROLL
    {0, 0x8076, nullptr},  // ALERT: FnALERT
    {0, 0x8077, nullptr},  // NEW: FnNEW
    {0, 0x8078, nullptr},  // CANCEL.COPY: FnCANCEL_COPY
    {0, 0x8079, InterimFALSE},  // SHOW.CLIPBOARD
    {0, 0x807A, nullptr},  // MESSAGE: FnMESSAGE
    {0, 0x807C, InterimFALSE},  // PASTE.LINK
    {0, 0x807D, InterimFALSE},  // APP.ACTIVATE
    {0, 0x807E, InterimFALSE},  // DELETE.ARROW
    {0, 0x807F, nullptr},  // ROW.HEIGHT: FnROW_HEIGHT
    {0, 0x8080, nullptr},  // FORMAT.MOVE: FnFORMAT_MOVE_Q
    {0, 0x8081, InterimFALSE},  // FORMAT.SIZE
    {0, 0x8082, nullptr},  // FORMULA.REPLACE: FnFORMULA_REPLACE
    {0, 0x8083, nullptr},  // SEND.KEYS: FnSEND_KEYS
    {0, 0x8084, InterimFALSE},  // SELECT.SPECIAL
    {0, 0x8085, InterimFALSE},  // APPLY.NAMES
    {0, 0x8086, InterimFALSE},  // REPLACE.FONT
    {0, 0x8087, nullptr},  // FREEZE.PANES: FnFREEZE_PANES
    {0, 0x8088, InterimFALSE},  // SHOW.INFO
    {0, 0x8089, InterimFALSE},  // SPLIT
    {0, 0x808A, InterimFALSE},  // ON.WINDOW
    {0, 0x808B, InterimFALSE},  // ON.DATA
    {0, 0x808C, InterimFALSE},  // DISABLE.INPUT
    {0, 0x808E, InterimFALSE},  // OUTLINE
    {0, 0x808F, nullptr},  // LIST.NAMES: FnLIST_NAMES
    {0, 0x8090, nullptr},  // FILE.CLOSE: FnFILE_CLOSE
    {0, 0x8091, InterimFALSE},  // SAVE.WORKBOOK
    {0, 0x8092, nullptr},  // DATA.FORM: FnDATA_FORM
    {0, 0x8093, nullptr},  // COPY.CHART: FnCOPY_CHART
    {0, 0x8094, InterimFALSE},  // ON.TIME
    {0, 0x8095, nullptr},  // WAIT: FnWAIT
    {0, 0x8096, nullptr},  // FORMAT.FONT: FnFORMAT_FONT
    {0, 0x8097, nullptr},  // FILL.UP: FnFILL_UP
    {0, 0x8098, nullptr},  // FILL.LEFT: FnFILL_LEFT
    {0, 0x8099, InterimFALSE},  // DELETE.OVERLAY
    {0, 0x809B, InterimFALSE},  // SHORT.MENUS
    {0, 0x809F, InterimFALSE},  // SET.UPDATE.STATUS
    {0, 0x80A1, nullptr},  // COLOR.PALETTE: FnCOLOR_PALETTE
    {0, 0x80A2, InterimFALSE},  // DELETE.STYLE
    {0, 0x80A3, InterimFALSE},  // WINDOW.RESTORE
    {0, 0x80A4, InterimFALSE},  // WINDOW.MAXIMIZE
    {0, 0x80A6, InterimFALSE},  // CHANGE.LINK
    {0, 0x80A7, nullptr},  // CALCULATE.DOCUMENT: FnCALCULATE_DOCUMENT
    {0, 0x80A8, InterimFALSE},  // ON.KEY
    {0, 0x80A9, nullptr},  // APP.RESTORE: FnAPP_RESTORE
    {0, 0x80AA, nullptr},  // APP.MOVE: FnAPP_MOVE
    {0, 0x80AB, nullptr},  // APP.SIZE: FnAPP_SIZE
    {0, 0x80AC, nullptr},  // APP.MINIMIZE: FnAPP_MINIMIZE
    {0, 0x80AD, nullptr},  // APP.MAXIMIZE: FnAPP_MAXIMIZE
    {0, 0x80AE, nullptr},  // BRING.TO.FRONT: FnBRING_TO_FRONT
    {0, 0x80AF, nullptr},  // SEND.TO.BACK: FnSEND_TO_BACK
    {0, 0x80B9, InterimFALSE},  // MAIN.CHART.TYPE
    {0, 0x80BB, nullptr},  // SELECT.END: FnSELECT_END
    {0, 0x80BC, InterimFALSE},  // OPEN.MAIL
    {0, 0x80BD, InterimFALSE},  // SEND.MAIL
    {0, 0x80BE, nullptr},  // STANDARD.FONT: FnSTANDARD_FONT
    {0, 0x80BF, InterimFALSE},  // CONSOLIDATE
    {0, 0x80C1, InterimFALSE},  // GALLERY.3D.AREA
    {0, 0x80C2, InterimFALSE},  // GALLERY.3D.COLUMN
    {0, 0x80C3, InterimFALSE},  // GALLERY.3D.LINE
    {0, 0x80C4, InterimFALSE},  // GALLERY.3D.PIE
    {0, 0x80C5, InterimFALSE},  // VIEW.3D
    {0, 0x80C6, nullptr},  // GOAL.SEEK: FnGOAL_SEEK
    {0, 0x80C7, InterimFALSE},  // WORKGROUP
    {0, 0x80C8, InterimFALSE},  // FILL.GROUP
    {0, 0x80C9, InterimFALSE},  // UPDATE.LINK
    {0, 0x80CA, InterimFALSE},  // PROMOTE
    {0, 0x80CB, InterimFALSE},  // DEMOTE
    {0, 0x80CC, InterimFALSE},  // SHOW.DETAIL
    {0, 0x80CE, InterimFALSE},  // UNGROUP
    {0, 0x80CF, nullptr},  // OBJECT.PROPERTIES: FnOBJECT_PROPERTIES
    {0, 0x80D3, nullptr},  // DUPLICATE: FnDUPLICATE
    {0, 0x80D4, InterimFALSE},  // APPLY.STYLE
    {0, 0x80D5, nullptr},  // ASSIGN.TO.OBJECT: FnASSIGN_TO_OBJECT
    {0, 0x80D6, InterimFALSE},  // OBJECT.PROTECTION
    {0, 0x80D7, nullptr},  // HIDE.OBJECT: FnHIDE_OBJECT
    {0, 0x80D8, nullptr},  // SET.EXTRACT: FnSET_EXTRACT
    {0, 0x80D9, InterimFALSE},  // CREATE.PUBLISHER
    {0, 0x80DA, InterimFALSE},  // SUBSCRIBE.TO
    {0, 0x80DC, InterimFALSE},  // SHOW.TOOLBAR
    {0, 0x80DE, InterimFALSE},  // PRINT.PREVIEW
    {0, 0x80DF, nullptr},  // EDIT.COLOR: FnEDIT_COLOR
    {0, 0x80E0, InterimFALSE},  // SHOW.LEVELS
    {0, 0x80E1, InterimFALSE},  // FORMAT.MAIN
    {0, 0x80E2, InterimFALSE},  // FORMAT.OVERLAY
    {0, 0x80E3, InterimFALSE},  // ON.RECALC
    {0, 0x80E4, nullptr},  // EDIT.SERIES: FnEDIT_SERIES
    {0, 0x80E5, InterimFALSE},  // DEFINE.STYLE
    {0, 0x80F0, InterimFALSE},  // LINE.PRINT
    {0, 0x80F3, InterimFALSE},  // ENTER.DATA
    {0, 0x80F9, nullptr},  // GALLERY.RADAR: FnGALLERY_RADAR
    {0, 0x80FA, InterimFALSE},  // MERGE.STYLES
    {0, 0x80FB, InterimFALSE},  // EDITION.OPTIONS
    {0, 0x80FC, InterimFALSE},  // PASTE.PICTURE
    {0, 0x80FD, InterimFALSE},  // PASTE.PICTURE.LINK
    {0, 0x80FE, InterimFALSE},  // SPELLING
    {0, 0x8100, nullptr},  // ZOOM: FnZOOM
    {0, 0x8103, InterimFALSE},  // INSERT.OBJECT
    {0, 0x8104, InterimFALSE},  // WINDOW.MINIMIZE
    {0, 0x8105, InterimFALSE},  // SIZE
    {0, 0x8106, InterimFALSE},  // MOVE
    {0, 0x8109, InterimFALSE},  // SOUND.NOTE
    {0, 0x810A, InterimFALSE},  // SOUND.PLAY
    {0, 0x810B, nullptr},  // FORMAT.SHAPE: FnFORMAT_SHAPE
    {0, 0x810C, nullptr},  // EXTEND.POLYGON: FnEXTEND_POLYGON
    {0, 0x810D, InterimFALSE},  // FORMAT.AUTO
    {0, 0x8110, InterimFALSE},  // GALLERY.3D.BAR
    {0, 0x8111, InterimFALSE},  // GALLERY.3D.SURFACE
    {0, 0x8112, InterimFALSE},  // FILL.AUTO
    {0, 0x8115, InterimFALSE},  // ADD.TOOL
    {0, 0x8116, InterimFALSE},  // EDIT.OBJECT
    {0, 0x8117, nullptr},  // ON.DOUBLECLICK: FnON_DOUBLECLICK
    {0, 0x8118, nullptr},  // ON.ENTRY: FnON_ENTRY
    {0, 0x8119, InterimFALSE},  // WORKBOOK.ADD
    {0, 0x811A, InterimFALSE},  // WORKBOOK.MOVE
    {0, 0x811B, InterimFALSE},  // WORKBOOK.COPY
    {0, 0x811C, InterimFALSE},  // WORKBOOK.OPTIONS
    {0, 0x811D, InterimFALSE},  // SAVE.WORKSPACE
    {0, 0x8120, InterimFALSE},  // CHART.WIZARD
    {0, 0x8121, InterimFALSE},  // DELETE.TOOL
    {0, 0x8122, InterimFALSE},  // MOVE.TOOL
    {0, 0x8123, InterimFALSE},  // WORKBOOK.SELECT
    {0, 0x8124, nullptr},  // WORKBOOK.ACTIVATE: FnWORKBOOK_ACTIVATE
    {0, 0x8125, InterimFALSE},  // ASSIGN.TO.TOOL
    {0, 0x8127, InterimFALSE},  // COPY.TOOL
    {0, 0x8128, InterimFALSE},  // RESET.TOOL
    {0, 0x8129, InterimFALSE},  // CONSTRAIN.NUMERIC
    {0, 0x812A, InterimFALSE},  // PASTE.TOOL
    {0, 0x812C, InterimFALSE},  // PLACEMENT
    {0, 0x812E, InterimFALSE},  // WORKBOOK.NEW
    {0, 0x8131, InterimFALSE},  // SCENARIO.CELLS
    {0, 0x8132, InterimFALSE},  // SCENARIO.DELETE
    {0, 0x8133, InterimFALSE},  // SCENARIO.ADD
    {0, 0x8134, InterimFALSE},  // SCENARIO.EDIT
    {0, 0x8135, InterimFALSE},  // SCENARIO.SHOW
    {0, 0x8136, InterimFALSE},  // SCENARIO.SHOW.NEXT
    {0, 0x8137, InterimFALSE},  // SCENARIO.SUMMARY
    {0, 0x8138, InterimFALSE},  // PIVOT.TABLE.WIZARD
    {0, 0x8139, InterimFALSE},  // PIVOT.FIELD.PROPERTIES
    {0, 0x813A, InterimFALSE},  // PIVOT.FIELD
    {0, 0x813B, InterimFALSE},  // PIVOT.ITEM
    {0, 0x813C, InterimFALSE},  // PIVOT.ADD.FIELDS
    {0, 0x813E, nullptr},  // OPTIONS.CALCULATION: FnOPTIONS_CALCULATION
    {0, 0x813F, nullptr},  // OPTIONS.EDIT: FnOPTIONS_EDIT
    {0, 0x8140, nullptr},  // OPTIONS.VIEW: FnOPTIONS_VIEW
    {0, 0x8141, InterimFALSE},  // ADDIN.MANAGER
    {0, 0x8142, InterimFALSE},  // MENU.EDITOR
    {0, 0x8145, InterimFALSE},  // OPTIONS.CHART
    {0, 0x8148, InterimFALSE},  // VBA.INSERT.FILE
    {0, 0x8150, InterimFALSE},  // ROUTING.SLIP
    {0, 0x8152, InterimFALSE},  // ROUTE.DOCUMENT
    {0, 0x8153, InterimFALSE},  // MAIL.LOGON
    {0, 0x8156, nullptr},  // INSERT.PICTURE: FnINSERT_PICTURE
    {0, 0x8157, InterimFALSE},  // EDIT.TOOL
    {0, 0x8158, nullptr},  // GALLERY.DOUGHNUT: FnGALLERY_DOUGHNUT
    {0, 0x815E, InterimFALSE},  // CHART.TREND
    {0, 0x8160, InterimFALSE},  // PIVOT.ITEM.PROPERTIES
    {0, 0x8162, nullptr},  // WORKBOOK.INSERT: FnWORKBOOK_INSERT
    {0, 0x8163, InterimFALSE},  // OPTIONS.TRANSITION
    {0, 0x8164, nullptr},  // OPTIONS.GENERAL: FnOPTIONS_GENERAL
    {0, 0x8172, nullptr},  // FILTER.ADVANCED: FnFILTER_ADVANCED
    {0, 0x8175, InterimFALSE},  // MAIL.ADD.MAILER
    {0, 0x8176, InterimFALSE},  // MAIL.DELETE.MAILER
    {0, 0x8177, InterimFALSE},  // MAIL.REPLY
    {0, 0x8178, InterimFALSE},  // MAIL.REPLY.ALL
    {0, 0x8179, InterimFALSE},  // MAIL.FORWARD
    {0, 0x817A, InterimFALSE},  // MAIL.NEXT.LETTER
    {0, 0x817B, nullptr},  // DATA.LABEL: FnDATA_LABEL
    {0, 0x817C, nullptr},  // INSERT.TITLE: FnINSERT_TITLE
    {0, 0x817D, nullptr},  // FONT.PROPERTIES: FnFONT_PROPERTIES
    {0, 0x817E, InterimFALSE},  // MACRO.OPTIONS
    {0, 0x817F, nullptr},  // WORKBOOK.HIDE: FnWORKBOOK_HIDE
    {0, 0x8180, nullptr},  // WORKBOOK.UNHIDE: FnWORKBOOK_UNHIDE
    {0, 0x8181, nullptr},  // WORKBOOK.DELETE: FnWORKBOOK_DELETE
    {0, 0x8182, nullptr},  // WORKBOOK.NAME: FnWORKBOOK_NAME
    {0, 0x8184, InterimFALSE},  // GALLERY.CUSTOM
    {0, 0x8186, InterimFALSE},  // ADD.CHART.AUTOFORMAT
    {0, 0x8187, InterimFALSE},  // DELETE.CHART.AUTOFORMAT
    {0, 0x8188, InterimFALSE},  // CHART.ADD.DATA
    {0, 0x8189, InterimFALSE},  // AUTO.OUTLINE
    {0, 0x818B, InterimFALSE},  // SHOW.DIALOG
    {0, 0x818C, InterimFALSE},  // SELECT.ALL
    {0, 0x818E, InterimFALSE},  // SUBTOTAL.CREATE
    {0, 0x818F, InterimFALSE},  // SUBTOTAL.REMOVE
    {0, 0x8190, nullptr},  // RENAME.OBJECT: FnRENAME_OBJECT
    {0, 0x819C, InterimFALSE},  // WORKBOOK.SCROLL
    {0, 0x819D, nullptr},  // WORKBOOK.NEXT: FnWORKBOOK_NEXT
    {0, 0x819E, nullptr},  // WORKBOOK.PREV: FnWORKBOOK_PREV
    {0, 0x819F, InterimFALSE},  // WORKBOOK.TAB.SPLIT
    {0, 0x81A0, nullptr},  // FULL.SCREEN: FnFULL_SCREEN
    {0, 0x81A1, InterimFALSE},  // WORKBOOK.PROTECT
    {0, 0x81A4, nullptr},  // SCROLLBAR.PROPERTIES: FnSCROLLBAR_PROPERTIES
    {0, 0x81A5, InterimFALSE},  // PIVOT.SHOW.PAGES
    {0, 0x81A6, nullptr},  // TEXT.TO.COLUMNS: FnTEXT_TO_COLUMNS
    {0, 0x81A7, InterimFALSE},  // FORMAT.CHARTTYPE
    {0, 0x81A8, InterimFALSE},  // LINK.FORMAT
    {0, 0x81A9, InterimFALSE},  // TRACER.DISPLAY
    {0, 0x81AE, InterimFALSE},  // TRACER.NAVIGATE
    {0, 0x81AF, InterimFALSE},  // TRACER.CLEAR
    {0, 0x81B0, InterimFALSE},  // TRACER.ERROR
    {0, 0x81B1, InterimFALSE},  // PIVOT.FIELD.GROUP
    {0, 0x81B2, InterimFALSE},  // PIVOT.FIELD.UNGROUP
    {0, 0x81B3, nullptr},  // CHECKBOX.PROPERTIES: FnCHECKBOX_PROPERTIES
    {0, 0x81B4, nullptr},  // LABEL.PROPERTIES: FnLABEL_PROPERTIES
    {0, 0x81B5, nullptr},  // LISTBOX.PROPERTIES: FnLISTBOX_PROPERTIES
    {0, 0x81B6, InterimFALSE},  // EDITBOX.PROPERTIES
    {0, 0x81B7, InterimFALSE},  // PIVOT.REFRESH
    {0, 0x81B8, InterimFALSE},  // LINK.COMBO
    {0, 0x81B9, InterimFALSE},  // OPEN.TEXT
    {0, 0x81BA, InterimFALSE},  // HIDE.DIALOG
    {0, 0x81BB, InterimFALSE},  // SET.DIALOG.FOCUS
    {0, 0x81BC, nullptr},  // ENABLE.OBJECT: FnENABLE_OBJECT
    {0, 0x81BD, InterimFALSE},  // PUSHBUTTON.PROPERTIES
    {0, 0x81BE, InterimFALSE},  // SET.DIALOG.DEFAULT
    {0, 0x81BF, nullptr},  // FILTER: FnFILTER_CMD
    {0, 0x81C0, nullptr},  // FILTER.SHOW.ALL: FnFILTER_SHOW_ALL
    {0, 0x81C1, InterimFALSE},  // CLEAR.OUTLINE
    {0, 0x81C3, InterimFALSE},  // ADD.LIST.ITEM
    {0, 0x81C4, InterimFALSE},  // SET.LIST.ITEM
    {0, 0x81C5, InterimFALSE},  // REMOVE.LIST.ITEM
    {0, 0x81C6, InterimFALSE},  // SELECT.LIST.ITEM
    {0, 0x81C7, nullptr},  // SET.CONTROL.VALUE: FnSET_CONTROL_VALUE
    {0, 0x81C8, nullptr},  // SAVE.COPY.AS: FnSAVE_COPY_AS
    {0, 0x81CA, InterimFALSE},  // OPTIONS.LISTS.ADD
    {0, 0x81CB, InterimFALSE},  // OPTIONS.LISTS.DELETE
    {0, 0x81CC, InterimFALSE},  // SERIES.AXES
    {0, 0x81CD, InterimFALSE},  // SERIES.X
    {0, 0x81CE, InterimFALSE},  // SERIES.Y
    {0, 0x81CF, InterimFALSE},  // ERRORBAR.X
    {0, 0x81D0, InterimFALSE},  // ERRORBAR.Y
    {0, 0x81D1, InterimFALSE},  // FORMAT.CHART
    {0, 0x81D2, InterimFALSE},  // SERIES.ORDER
    {0, 0x81D3, InterimFALSE},  // MAIL.LOGOFF
    {0, 0x81D4, InterimFALSE},  // CLEAR.ROUTING.SLIP
    {0, 0x81D5, InterimFALSE},  // APP.ACTIVATE.MICROSOFT
    {0, 0x81D6, InterimFALSE},  // MAIL.EDIT.MAILER
    {0, 0x81D7, nullptr},  // ON.SHEET: FnON_SHEET
    {0, 0x81D8, nullptr},  // STANDARD.WIDTH: FnSTANDARD_WIDTH
    {0, 0x81D9, InterimFALSE},  // SCENARIO.MERGE
    {0, 0x81DA, nullptr},  // SUMMARY.INFO: FnSUMMARY_INFO
    {0, 0x81DC, nullptr},  // ACTIVE.CELL.FONT: FnACTIVE_CELL_FONT
    {0, 0x81DD, InterimFALSE},  // ENABLE.TIPWIZARD
    {0, 0x81DE, InterimFALSE},  // VBA.MAKE.ADDIN
    {0, 0x81E2, InterimFALSE},  // MAIL.SEND.MAILER
    {0, 0x81ED, InterimFALSE},  // VIEW.SHOW
    {0, 0x81EE, InterimFALSE},  // VIEW.DEFINE
    {0, 0x81EF, InterimFALSE},  // VIEW.DELETE
    {0, 0x9001, InterimFALSE},  // OPEN?
    {0, 0x9002, InterimFALSE},  // OPEN.LINKS?
    {0, 0x9005, nullptr},  // SAVE.AS?: FnSAVE_AS_Q
    {0, 0x9006, InterimFALSE},  // FILE.DELETE?
    {0, 0x9007, nullptr},  // PAGE.SETUP?: FnPAGE_SETUP_Q
    {0, 0x9008, InterimFALSE},  // PRINT?
    {0, 0x9009, InterimFALSE},  // PRINTER.SETUP?
    {0, 0x900C, InterimFALSE},  // ARRANGE.ALL?
    {0, 0x900D, InterimFALSE},  // WINDOW.SIZE?
    {0, 0x900E, InterimFALSE},  // WINDOW.MOVE?
    {0, 0x9011, InterimFALSE},  // RUN?
    {0, 0x9017, nullptr},  // SET.PRINT.TITLES?: FnSET_PRINT_TITLES_Q
    {0, 0x901A, InterimFALSE},  // FONT?
    {0, 0x901B, InterimFALSE},  // DISPLAY?
    {0, 0x901C, InterimFALSE},  // PROTECT.DOCUMENT?
    {0, 0x9020, InterimFALSE},  // CALCULATION?
    {0, 0x9023, nullptr},  // EXTRACT?: FnEXTRACT_Q
    {0, 0x9024, InterimFALSE},  // DATA.DELETE?
    {0, 0x9027, InterimFALSE},  // SORT?
    {0, 0x9028, InterimFALSE},  // DATA.SERIES?
    {0, 0x9029, InterimFALSE},  // TABLE?
    {0, 0x902A, InterimFALSE},  // FORMAT.NUMBER?
    {0, 0x902B, InterimFALSE},  // ALIGNMENT?
    {0, 0x902C, InterimFALSE},  // STYLE?
    {0, 0x902D, InterimFALSE},  // BORDER?
    {0, 0x902E, InterimFALSE},  // CELL.PROTECTION?
    {0, 0x902F, InterimFALSE},  // COLUMN.WIDTH?
    {0, 0x9034, nullptr},  // CLEAR?: FnCLEAR_Q
    {0, 0x9035, InterimFALSE},  // PASTE.SPECIAL?
    {0, 0x9036, nullptr},  // EDIT.DELETE?: FnEDIT_DELETE_Q
    {0, 0x9037, nullptr},  // INSERT?: FnINSERT_Q
    {0, 0x903D, InterimFALSE},  // DEFINE.NAME?
    {0, 0x903E, nullptr},  // CREATE.NAMES?: FnCREATE_NAMES_Q
    {0, 0x903F, InterimFALSE},  // FORMULA.GOTO?
    {0, 0x9040, InterimFALSE},  // FORMULA.FIND?
    {0, 0x9043, InterimFALSE},  // GALLERY.AREA?
    {0, 0x9044, InterimFALSE},  // GALLERY.BAR?
    {0, 0x9045, InterimFALSE},  // GALLERY.COLUMN?
    {0, 0x9046, InterimFALSE},  // GALLERY.LINE?
    {0, 0x9047, InterimFALSE},  // GALLERY.PIE?
    {0, 0x9048, InterimFALSE},  // GALLERY.SCATTER?
    {0, 0x9049, InterimFALSE},  // COMBINATION?
    {0, 0x904C, InterimFALSE},  // GRIDLINES?
    {0, 0x904E, InterimFALSE},  // AXES?
    {0, 0x9050, InterimFALSE},  // ATTACH.TEXT?
    {0, 0x9054, InterimFALSE},  // PATTERNS?
    {0, 0x9055, InterimFALSE},  // MAIN.CHART?
    {0, 0x9057, InterimFALSE},  // SCALE?
    {0, 0x9058, InterimFALSE},  // FORMAT.LEGEND?
    {0, 0x9059, InterimFALSE},  // FORMAT.TEXT?
    {0, 0x905B, InterimFALSE},  // PARSE?
    {0, 0x9067, nullptr},  // ACTIVATE?: FnACTIVATE_Q
    {0, 0x906C, InterimFALSE},  // COPY.PICTURE?
    {0, 0x9077, InterimFALSE},  // NEW?
    {0, 0x907F, InterimFALSE},  // ROW.HEIGHT?
    {0, 0x9080, nullptr},  // FORMAT.MOVE?: FnFORMAT_MOVE_Q
    {0, 0x9081, InterimFALSE},  // FORMAT.SIZE?
    {0, 0x9082, InterimFALSE},  // FORMULA.REPLACE?
    {0, 0x9084, InterimFALSE},  // SELECT.SPECIAL?
    {0, 0x9085, InterimFALSE},  // APPLY.NAMES?
    {0, 0x908E, InterimFALSE},  // OUTLINE?
    {0, 0x9091, InterimFALSE},  // SAVE.WORKBOOK?
    {0, 0x9096, InterimFALSE},  // FORMAT.FONT?
    {0, 0x909A, InterimFALSE},  // NOTE?
    {0, 0x90A1, InterimFALSE},  // COLOR.PALETTE?
    {0, 0x90A6, InterimFALSE},  // CHANGE.LINK?
    {0, 0x90AA, nullptr},  // APP.MOVE?: FnAPP_MOVE_Q
    {0, 0x90AB, nullptr},  // APP.SIZE?: FnAPP_SIZE_Q
    {0, 0x90BC, InterimFALSE},  // OPEN.MAIL?
    {0, 0x90BD, InterimFALSE},  // SEND.MAIL?
    {0, 0x90BF, InterimFALSE},  // CONSOLIDATE?
    {0, 0x90C1, InterimFALSE},  // GALLERY.3D.AREA?
    {0, 0x90C2, InterimFALSE},  // GALLERY.3D.COLUMN?
    {0, 0x90C3, InterimFALSE},  // GALLERY.3D.LINE?
    {0, 0x90C4, InterimFALSE},  // GALLERY.3D.PIE?
    {0, 0x90C5, InterimFALSE},  // VIEW.3D?
    {0, 0x90C6, nullptr},  // GOAL.SEEK?: FnGOAL_SEEK_Q
    {0, 0x90C7, InterimFALSE},  // WORKGROUP?
    {0, 0x90C8, InterimFALSE},  // FILL.GROUP?
    {0, 0x90CA, InterimFALSE},  // PROMOTE?
    {0, 0x90CB, InterimFALSE},  // DEMOTE?
    {0, 0x90CF, InterimFALSE},  // OBJECT.PROPERTIES?
    {0, 0x90D4, InterimFALSE},  // APPLY.STYLE?
    {0, 0x90D5, InterimFALSE},  // ASSIGN.TO.OBJECT?
    {0, 0x90D6, InterimFALSE},  // OBJECT.PROTECTION?
    {0, 0x90D9, InterimFALSE},  // CREATE.PUBLISHER?
    {0, 0x90DF, InterimFALSE},  // EDIT.COLOR?
    {0, 0x90E1, InterimFALSE},  // FORMAT.MAIN?
    {0, 0x90E2, InterimFALSE},  // FORMAT.OVERLAY?
    {0, 0x90E4, InterimFALSE},  // EDIT.SERIES?
    {0, 0x90F9, InterimFALSE},  // GALLERY.RADAR?
    {0, 0x9103, InterimFALSE},  // INSERT.OBJECT?
    {0, 0x9105, InterimFALSE},  // SIZE?
    {0, 0x9106, InterimFALSE},  // MOVE?
    {0, 0x910D, InterimFALSE},  // FORMAT.AUTO?
    {0, 0x9110, InterimFALSE},  // GALLERY.3D.BAR?
    {0, 0x9111, InterimFALSE},  // GALLERY.3D.SURFACE?
    {0, 0x9114, InterimFALSE},  // CUSTOMIZE.TOOLBAR?
    {0, 0x9119, InterimFALSE},  // WORKBOOK.ADD?
    {0, 0x911A, InterimFALSE},  // WORKBOOK.MOVE?
    {0, 0x911B, InterimFALSE},  // WORKBOOK.COPY?
    {0, 0x911D, InterimFALSE},  // SAVE.WORKSPACE?
    {0, 0x9120, InterimFALSE},  // CHART.WIZARD?
    {0, 0x912C, InterimFALSE},  // PLACEMENT?
    {0, 0x912E, InterimFALSE},  // WORKBOOK.NEW?
    {0, 0x9131, InterimFALSE},  // SCENARIO.CELLS?
    {0, 0x9134, InterimFALSE},  // SCENARIO.EDIT?
    {0, 0x9137, InterimFALSE},  // SCENARIO.SUMMARY?
    {0, 0x9138, InterimFALSE},  // PIVOT.TABLE.WIZARD?
    {0, 0x9139, InterimFALSE},  // PIVOT.FIELD.PROPERTIES?
    {0, 0x913E, InterimFALSE},  // OPTIONS.CALCULATION?
    {0, 0x913F, InterimFALSE},  // OPTIONS.EDIT?
    {0, 0x9140, InterimFALSE},  // OPTIONS.VIEW?
    {0, 0x9141, InterimFALSE},  // ADDIN.MANAGER?
    {0, 0x9143, InterimFALSE},  // ATTACH.TOOLBARS?
    {0, 0x9145, InterimFALSE},  // OPTIONS.CHART?
    {0, 0x9150, InterimFALSE},  // ROUTING.SLIP?
    {0, 0x9153, InterimFALSE},  // MAIL.LOGON?
    {0, 0x9156, nullptr},  // INSERT.PICTURE?: FnINSERT_PICTURE_Q
    {0, 0x9158, InterimFALSE},  // GALLERY.DOUGHNUT?
    {0, 0x9162, InterimFALSE},  // WORKBOOK.INSERT?
    {0, 0x9163, InterimFALSE},  // OPTIONS.TRANSITION?
    {0, 0x9164, InterimFALSE},  // OPTIONS.GENERAL?
    {0, 0x9172, nullptr},  // FILTER.ADVANCED?: FnFILTER_ADVANCED_Q
    {0, 0x917D, InterimFALSE},  // FONT.PROPERTIES?
    {0, 0x9180, InterimFALSE},  // WORKBOOK.UNHIDE?
    {0, 0x9182, nullptr},  // WORKBOOK.NAME?: FnWORKBOOK_NAME_Q
    {0, 0x918A, InterimFALSE},  // TAB.ORDER?
    {0, 0x918E, InterimFALSE},  // SUBTOTAL.CREATE?
    {0, 0x91A1, InterimFALSE},  // WORKBOOK.PROTECT?
    {0, 0x91A4, InterimFALSE},  // SCROLLBAR.PROPERTIES?
    {0, 0x91A7, InterimFALSE},  // FORMAT.CHARTTYPE?
    {0, 0x91B1, InterimFALSE},  // PIVOT.FIELD.GROUP?
    {0, 0x91B3, InterimFALSE},  // CHECKBOX.PROPERTIES?
    {0, 0x91B4, InterimFALSE},  // LABEL.PROPERTIES?
    {0, 0x91B5, InterimFALSE},  // LISTBOX.PROPERTIES?
    {0, 0x91B6, InterimFALSE},  // EDITBOX.PROPERTIES?
    {0, 0x91BD, InterimFALSE},  // PUSHBUTTON.PROPERTIES?
    {0, 0x91BF, nullptr},  // FILTER?: FnFILTER_Q
    {0, 0x91C2, InterimFALSE},  // FUNCTION.WIZARD?
    {0, 0x91CA, InterimFALSE},  // OPTIONS.LISTS.ADD?
    {0, 0x91D1, InterimFALSE},  // FORMAT.CHART?
    {0, 0x91D6, InterimFALSE},  // MAIL.EDIT.MAILER?
    {0, 0x91D9, InterimFALSE},  // SCENARIO.MERGE?
    {0, 0x91DA, nullptr},  // SUMMARY.INFO?: FnSUMMARY_INFO_Q
    {0, 0x91DB, nullptr},  // FIND.FILE?: FnFIND_FILE_Q
    {0, 0x91ED, InterimFALSE},  // VIEW.SHOW?
    {1, 0x0001, FnACCRINT},  // ACCRINT
    {1, 0x0002, FnACCRINTM},  // ACCRINTM
    {1, 0x0003, FnAMORDEGRC},  // AMORDEGRC
    {1, 0x0004, FnAMORLINC},  // AMORLINC
    {1, 0x0005, InterimFALSE},  // ANOVA1
    {1, 0x0006, InterimFALSE},  // ANOVA2
    {1, 0x0007, InterimFALSE},  // ANOVA3
    {1, 0x0008, FnBESSELI},  // BESSELI
    {1, 0x0009, FnBESSELJ},  // BESSELJ
    {1, 0x000A, FnBESSELK},  // BESSELK
    {1, 0x000B, FnBESSELY},  // BESSELY
    {1, 0x000C, FnBIN2DEC},  // BIN2DEC
    {1, 0x000D, FnBIN2HEX},  // BIN2HEX
    {1, 0x000E, FnBIN2OCT},  // BIN2OCT
    {1, 0x000F, FnCOMPLEX},  // COMPLEX
    {1, 0x0010, FnCONVERT},  // CONVERT
    {1, 0x0011, FnCOUPDAYBS},  // COUPDAYBS
    {1, 0x0012, FnCOUPDAYS},  // COUPDAYS
    {1, 0x0013, FnCOUPDAYSNC},  // COUPDAYSNC
    {1, 0x0014, FnCOUPNCD},  // COUPNCD
    {1, 0x0015, FnCOUPNUM},  // COUPNUM
    {1, 0x0016, FnCOUPPCD},  // COUPPCD
    {1, 0x0017, FnCUMIPMT},  // CUMIPMT
    {1, 0x0018, FnCUMPRINC},  // CUMPRINC
    {1, 0x0019, FnDEC2BIN},  // DEC2BIN
    {1, 0x001A, FnDEC2HEX},  // DEC2HEX
    {1, 0x001B, FnDEC2OCT},  // DEC2OCT
    {1, 0x001C, FnDELTA},  // DELTA
    {1, 0x001D, InterimFALSE},  // DESCR
    {1, 0x001E, FnDISC},  // DISC
    {1, 0x001F, FnDOLLARDE},  // DOLLARDE
    {1, 0x0020, FnDOLLARFR},  // DOLLARFR
    {1, 0x0021, FnDURATION},  // DURATION
    {1, 0x0022, FnEDATE},  // EDATE
    {1, 0x0023, FnEFFECT},  // EFFECT
    {1, 0x0024, FnEOMONTH},  // EOMONTH
    {1, 0x0025, FnERF},  // ERF
    {1, 0x0026, FnERFC},  // ERFC
    {1, 0x0027, InterimFALSE},  // EXPON
    {1, 0x0028, FnFACTDOUBLE},  // FACTDOUBLE
    {1, 0x0029, InterimFALSE},  // FOURIER
    {1, 0x002A, InterimFALSE},  // FTESTV
    {1, 0x002B, FnFVSCHEDULE},  // FVSCHEDULE
    {1, 0x002C, FnGCD},  // GCD
    {1, 0x002D, FnGESTEP},  // GESTEP
    {1, 0x002E, FnHEX2BIN},  // HEX2BIN
    {1, 0x002F, FnHEX2DEC},  // HEX2DEC
    {1, 0x0030, FnHEX2OCT},  // HEX2OCT
    {1, 0x0031, InterimFALSE},  // HISTOGRAM
    {1, 0x0032, FnIMABS},  // IMABS: FnIMABS
    {1, 0x0033, FnIMAGINARY},  // IMAGINARY: FnIMAGINARY
    {1, 0x0034, FnIMARGUMENT},  // IMARGUMENT: FnIMARGUMENT
    {1, 0x0035, FnIMCONJUGATE},  // IMCONJUGATE: FnIMCONJUGATE
    {1, 0x0036, FnIMCOS},  // IMCOS: FnIMCOS
    {1, 0x0037, FnIMDIV},  // IMDIV: FnIMDIV
    {1, 0x0038, FnIMEXP},  // IMEXP: FnIMEXP
    {1, 0x0039, FnIMLN},  // IMLN: FnIMLN
    {1, 0x003A, FnIMLOG10},  // IMLOG10: FnIMLOG10
    {1, 0x003B, FnIMLOG2},  // IMLOG2: FnIMLOG2
    {1, 0x003C, FnIMPOWER},  // IMPOWER: FnIMPOWER
    {1, 0x003D, FnIMPRODUCT},  // IMPRODUCT: FnIMPRODUCT
    {1, 0x003E, FnIMREAL},  // IMREAL: FnIMREAL
    {1, 0x003F, FnIMSIN},  // IMSIN: FnIMSIN
    {1, 0x0040, FnIMSQRT},  // IMSQRT: FnIMSQRT
    {1, 0x0041, FnIMSUB},  // IMSUB: FnIMSUB
    {1, 0x0042, FnIMSUM},  // IMSUM: FnIMSUM
    {1, 0x0043, FnINTRATE},  // INTRATE
    {1, 0x0044, FnISEVEN},  // ISEVEN
    {1, 0x0045, FnISODD},  // ISODD
    {1, 0x0046, FnLCM},  // LCM
    {1, 0x0047, InterimFALSE},  // MCORREL
    {1, 0x0048, InterimFALSE},  // MCOVAR
    {1, 0x0049, FnMDURATION},  // MDURATION
    {1, 0x004A, InterimFALSE},  // MOVEAVG
    {1, 0x004B, FnMROUND},  // MROUND
    {1, 0x004C, FnMULTINOMIAL},  // MULTINOMIAL
    {1, 0x004D, FnNETWORKDAYS},  // NETWORKDAYS: FnNETWORKDAYS
    {1, 0x004E, FnNOMINAL},  // NOMINAL
    {1, 0x004F, FnOCT2BIN},  // OCT2BIN
    {1, 0x0050, FnOCT2DEC},  // OCT2DEC
    {1, 0x0051, FnOCT2HEX},  // OCT2HEX
    {1, 0x0052, FnODDFPRICE},  // ODDFPRICE
    {1, 0x0053, FnODDFYIELD},  // ODDFYIELD
    {1, 0x0054, FnODDLPRICE},  // ODDLPRICE
    {1, 0x0055, FnODDLYIELD},  // ODDLYIELD
    {1, 0x0056, FnPRICE},  // PRICE
    {1, 0x0057, FnPRICEDISC},  // PRICEDISC
    {1, 0x0058, FnPRICEMAT},  // PRICEMAT
    {1, 0x0059, InterimFALSE},  // PTTESTM
    {1, 0x005A, InterimFALSE},  // PTTESTV
    {1, 0x005B, FnQUOTIENT},  // QUOTIENT
    {1, 0x005C, FnRANDBETWEEN},  // RANDBETWEEN
    {1, 0x005D, InterimFALSE},  // RANDOM
    {1, 0x005E, InterimFALSE},  // RANKPERC
    {1, 0x005F, FnRECEIVED},  // RECEIVED
    {1, 0x0060, InterimFALSE},  // REGRESS
    {1, 0x0061, InterimFALSE},  // SAMPLE
    {1, 0x0062, FnSERIESSUM},  // SERIESSUM
    {1, 0x0063, FnSQRTPI},  // SQRTPI
    {1, 0x0064, FnTBILLEQ},  // TBILLEQ
    {1, 0x0065, FnTBILLPRICE},  // TBILLPRICE
    {1, 0x0066, FnTBILLYIELD},  // TBILLYIELD
    {1, 0x0067, InterimFALSE},  // TTESTM
    {1, 0x0068, FnWEEKNUM},  // WEEKNUM
    {1, 0x0069, FnWORKDAY},  // WORKDAY: FnWORKDAY
    {1, 0x006A, FnXIRR},  // XIRR
    {1, 0x006B, FnXNPV},  // XNPV
    {1, 0x006C, FnYEARFRAC},  // YEARFRAC
    {1, 0x006D, FnYIELD},  // YIELD
    {1, 0x006E, FnYIELDDISC},  // YIELDDISC
    {1, 0x006F, FnYIELDMAT},  // YIELDMAT
    {1, 0x0070, InterimFALSE},  // ZTESTM
    {2, 0x01E5, FnAGGREGATE},  // AGGREGATE
    {2, 0x01E6, FnBINOM_DIST},  // BINOM.DIST
    {2, 0x01E7, FnBINOM_INV},  // BINOM.INV
    {2, 0x01E8, FnCONFIDENCE_NORM},  // CONFIDENCE.NORM
    {2, 0x01E9, FnCONFIDENCE_T},  // CONFIDENCE.T
    {2, 0x01EA, FnCHISQ_TEST},  // CHISQ.TEST
    {2, 0x01EB, FnF_TEST},  // F.TEST
    {2, 0x01EC, FnCOVARIANCE_P},  // COVARIANCE.P
    {2, 0x01ED, FnCOVARIANCE_S},  // COVARIANCE.S
    {2, 0x01EE, FnEXPON_DIST},  // EXPON.DIST
    {2, 0x01EF, FnGAMMA_DIST},  // GAMMA.DIST
    {2, 0x01F0, FnGAMMA_INV},  // GAMMA.INV
    {2, 0x01F1, FnMODE_MULT},  // MODE.MULT
    {2, 0x01F2, FnMODE_SNGL},  // MODE.SNGL
    {2, 0x01F3, FnNORM_DIST},  // NORM.DIST
    {2, 0x01F4, FnNORM_INV},  // NORM.INV
    {2, 0x01F5, FnPERCENTILE_EXC},  // PERCENTILE.EXC
    {2, 0x01F6, FnPERCENTILE_INC},  // PERCENTILE.INC
    {2, 0x01F7, FnPERCENTRANK_EXC},  // PERCENTRANK.EXC
    {2, 0x01F8, FnPERCENTRANK_INC},  // PERCENTRANK.INC
    {2, 0x01F9, FnPOISSON_DIST},  // POISSON.DIST
    {2, 0x01FA, FnQUARTILE_EXC},  // QUARTILE.EXC
    {2, 0x01FB, FnQUARTILE_INC},  // QUARTILE.INC
    {2, 0x01FC, FnRANK_AVG},  // RANK.AVG
    {2, 0x01FD, FnRANK_EQ},  // RANK.EQ
    {2, 0x01FE, FnSTDEV_S},  // STDEV.S
    {2, 0x01FF, FnSTDEV_P},  // STDEV.P
    {2, 0x0200, FnT_DIST},  // T.DIST
    {2, 0x0201, FnT_DIST_2T},  // T.DIST.2T
    {2, 0x0202, FnT_DIST_RT},  // T.DIST.RT
    {2, 0x0203, FnT_INV},  // T.INV
    {2, 0x0204, FnT_INV_2T},  // T.INV.2T
    {2, 0x0205, FnVAR_S},  // VAR.S
    {2, 0x0206, FnVAR_P},  // VAR.P
    {2, 0x0207, FnWEIBULL_DIST},  // WEIBULL.DIST
    {2, 0x0208, FnNETWORKDAYS_INTL},  // NETWORKDAYS.INTL: FnNETWORKDAYS_INTL
    {2, 0x0209, FnWORKDAY_INTL},  // WORKDAY.INTL: FnWORKDAY_INTL
    {2, 0x020A, FnECMA_CEILING},  // ECMA.CEILING
    {2, 0x020B, FnISO_CEILING},  // ISO.CEILING
    {2, 0x020D, FnBETA_DIST},  // BETA.DIST
    {2, 0x020E, FnBETA_INV},  // BETA.INV
    {2, 0x020F, FnCHISQ_DIST},  // CHISQ.DIST
    {2, 0x0210, FnCHISQ_DIST_RT},  // CHISQ.DIST.RT
    {2, 0x0211, FnCHISQ_INV},  // CHISQ.INV
    {2, 0x0212, FnCHISQ_INV_RT},  // CHISQ.INV.RT
    {2, 0x0213, FnF_DIST},  // F.DIST
    {2, 0x0214, FnF_DIST_RT},  // F.DIST.RT
    {2, 0x0215, FnF_INV},  // F.INV
    {2, 0x0216, FnF_INV_RT},  // F.INV.RT
    {2, 0x0217, FnHYPGEOM_DIST},  // HYPGEOM.DIST
    {2, 0x0218, FnLOGNORM_DIST},  // LOGNORM.DIST
    {2, 0x0219, FnLOGNORM_INV},  // LOGNORM.INV
    {2, 0x021A, FnNEGBINOM_DIST},  // NEGBINOM.DIST
    {2, 0x021B, FnNORM_S_DIST},  // NORM.S.DIST
    {2, 0x021C, FnNORM_S_INV},  // NORM.S.INV
    {2, 0x021D, FnT_TEST},  // T.TEST
    {2, 0x021E, FnZ_TEST},  // Z.TEST
    {2, 0x021F, FnERF_PRECISE},  // ERF.PRECISE
    {2, 0x0220, FnERFC_PRECISE},  // ERFC.PRECISE
    {2, 0x0221, FnGAMMALN_PRECISE},  // GAMMALN.PRECISE
    {2, 0x0222, FnCEILING_PRECISE},  // CEILING.PRECISE
    {2, 0x0223, FnFLOOR_PRECISE},  // FLOOR.PRECISE
    {2, 0x0224, FnACOT},  // ACOT
    {2, 0x0225, FnACOTH},  // ACOTH
    {2, 0x0226, FnCOT},  // COT
    {2, 0x0227, FnCOTH},  // COTH
    {2, 0x0228, FnCSC},  // CSC
    {2, 0x0229, FnCSCH},  // CSCH
    {2, 0x022A, FnSEC},  // SEC
    {2, 0x022B, FnSECH},  // SECH
    {2, 0x022C, FnIMTAN},  // IMTAN: FnIMTAN
    {2, 0x022D, FnIMCOT},  // IMCOT: FnIMCOT
    {2, 0x022E, FnIMCSC},  // IMCSC: FnIMCSC
    {2, 0x022F, FnIMCSCH},  // IMCSCH: FnIMCSCH
    {2, 0x0230, FnIMSEC},  // IMSEC: FnIMSEC
    {2, 0x0231, FnIMSECH},  // IMSECH: FnIMSECH
    {2, 0x0232, FnBITAND},  // BITAND
    {2, 0x0233, FnBITOR},  // BITOR
    {2, 0x0234, FnBITXOR},  // BITXOR
    {2, 0x0235, FnBITLSHIFT},  // BITLSHIFT
    {2, 0x0236, FnBITRSHIFT},  // BITRSHIFT
    {2, 0x0237, FnPERMUTATIONA},  // PERMUTATIONA
    {2, 0x0238, FnCOMBINA},  // COMBINA
    {2, 0x0239, FnXOR},  // XOR
    {2, 0x023A, FnPDURATION},  // PDURATION
    {2, 0x023B, FnBASE},  // BASE
    {2, 0x023C, FnDECIMAL},  // DECIMAL
    {2, 0x023D, FnDAYS},  // DAYS
    {2, 0x023E, FnBINOM_DIST_RANGE},  // BINOM.DIST.RANGE
    {2, 0x023F, FnGAMMA},  // GAMMA
    {2, 0x0240, FnSKEW_P},  // SKEW.P
    {2, 0x0241, FnGAUSS},  // GAUSS
    {2, 0x0242, FnPHI},  // PHI
    {2, 0x0243, FnRRI},  // RRI
    {2, 0x0244, FnUNICHAR},  // UNICHAR
    {2, 0x0245, FnUNICODE},  // UNICODE
    {2, 0x0246, FnMUNIT},  // MUNIT
    {2, 0x0247, FnARABIC},  // ARABIC
    {2, 0x0248, FnISOWEEKNUM},  // ISOWEEKNUM
    {2, 0x0249, FnNUMBERVALUE},  // NUMBERVALUE
    {2, 0x024A, FnSHEET},  // SHEET
    {2, 0x024B, FnSHEETS},  // SHEETS
    {2, 0x024C, FnFORMULATEXT},  // FORMULATEXT
    {2, 0x024D, FnISFORMULA},  // ISFORMULA
    {2, 0x024E, FnIFNA},  // IFNA
    {2, 0x024F, FnCEILING_MATH},  // CEILING.MATH
    {2, 0x0250, FnFLOOR_MATH},  // FLOOR.MATH
    {2, 0x0251, FnIMSINH},  // IMSINH: FnIMSINH
    {2, 0x0252, FnIMCOSH},  // IMCOSH: FnIMCOSH
    {2, 0x0253, FnFILTERXML},  // FILTERXML
    {2, 0x0254, FnWEBSERVICE},  // WEBSERVICE
    {2, 0x0255, FnENCODEURL},  // ENCODEURL
    {2, 0x0256, FnTEXTJOIN},  // TEXTJOIN: FnTEXTJOIN
    {2, 0x0257, FnCONCAT},  // CONCAT
    {2, 0x0258, FnIFS},  // IFS
    {2, 0x0259, FnSWITCH},  // SWITCH
    {2, 0x025A, FnMAXIFS},  // MAXIFS
    {2, 0x025B, FnMINIFS},  // MINIFS
    {2, 0x025C, FnFORECAST_LINEAR},  // FORECAST.LINEAR
    {2, 0x025D, FnFORECAST_ETS},  // FORECAST.ETS
    {2, 0x025E, FnFORECAST_ETS_CONFINT},  // FORECAST.ETS.CONFINT
    {2, 0x025F, FnFORECAST_ETS_SEASONALITY},  // FORECAST.ETS.SEASONALITY
    {2, 0x0260, FnFORECAST_ETS_STAT},  // FORECAST.ETS.STAT
    {2, 0x0261, FnFIELDVALUE},  // FIELDVALUE
    {2, 0x0262, FnFILTER},  // FILTER
    {2, 0x0263, FnRANDARRAY},  // RANDARRAY
    {2, 0x0264, FnSEQUENCE},  // SEQUENCE
    {2, 0x0265, nullptr},  // SINGLE: FnSINGLE
    {2, 0x0266, FnSORT},  // SORT
    {2, 0x0267, FnSORTBY},  // SORTBY
    {2, 0x0268, FnUNIQUE},  // UNIQUE
    {2, 0x0269, FnXLOOKUP},  // XLOOKUP
    {2, 0x026A, FnXMATCH},  // XMATCH
    {2, 0x026B, FnCHOOSECOLS},  // CHOOSECOLS
    {2, 0x026C, FnCHOOSEROWS},  // CHOOSEROWS
    {2, 0x026D, FnDROP},  // DROP
    {2, 0x026E, FnEXPAND},  // EXPAND
    {2, 0x026F, FnHSTACK},  // HSTACK
    {2, 0x0270, FnTAKE},  // TAKE
    {2, 0x0271, FnTEXTAFTER},  // TEXTAFTER: FnTEXTAFTER
    {2, 0x0272, FnTEXTBEFORE},  // TEXTBEFORE: FnTEXTBEFORE
    {2, 0x0273, FnTEXTSPLIT},  // TEXTSPLIT: FnTEXTSPLIT
    {2, 0x0274, FnTOCOL},  // TOCOL
    {2, 0x0275, FnTOROW},  // TOROW
    {2, 0x0276, FnVSTACK},  // VSTACK
    {2, 0x0277, FnWRAPCOLS},  // WRAPCOLS
    {2, 0x0278, FnWRAPROWS},  // WRAPROWS
    {2, 0x0279, FnVALUETOTEXT},  // VALUETOTEXT
    {2, 0x027A, FnARRAYTOTEXT},  // ARRAYTOTEXT
    {2, 0x027B, FnREGEXTEST},  // REGEXTEST
    {2, 0x027C, FnREGEXEXTRACT},  // REGEXEXTRACT
    {2, 0x027D, FnREGEXREPLACE},  // REGEXREPLACE
    {2, 0x027E, FnTRANSLATE},  // TRANSLATE
    {2, 0x027F, FnDETECTLANGUAGE},  // DETECTLANGUAGE
    {2, 0x0280, FnTRIMRANGE},  // TRIMRANGE
};

const i32 FunctionBodyTableCount = i32(sizeof FunctionBodyTable / sizeof FunctionBodyTable[0]);
