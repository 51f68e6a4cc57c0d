# Makes local_names.xlsx: sheets Data, Other and Third; a name X local to
# Data (10) and one local to Other (20); Data!A1 holds =X+1.
#   /usr/bin/python3 tests/data/ooxml/make_local_names.py tests/data/ooxml/local_names.xlsx
import sys
from openpyxl import Workbook
from openpyxl.workbook.defined_name import DefinedName

wb = Workbook()
data = wb.active
data.title = "Data"
wb.create_sheet("Other")
wb.create_sheet("Third")
data["A1"] = "=X+1"
wb.defined_names.append(DefinedName("X", localSheetId=0, attr_text="10"))
wb.defined_names.append(DefinedName("X", localSheetId=1, attr_text="20"))
wb.save(sys.argv[1])
