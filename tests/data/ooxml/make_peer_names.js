// Makes peer_names.xlsb, a binary workbook written by another program's
// writer: names of the workbook and of a sheet, over cells of both sheets.
// Run by hand with the npm package "xlsx" (0.20) installed beside it:
//   node make_peer_names.js
const XLSX = require('xlsx');
const wb = XLSX.utils.book_new();
const data = XLSX.utils.aoa_to_sheet([[1, 10], [2, 20], [3, 30], [4, 40]]);
XLSX.utils.book_append_sheet(wb, data, 'Data');
XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([[100], [200]]), 'Other');
wb.Workbook = {
  Names: [
    {Name: 'GlobalRange', Ref: 'Data!$A$1:$B$4'},
    {Name: 'OtherCell', Ref: 'Other!$A$2'},
    {Name: 'LocalName', Ref: 'Data!$B$2', Sheet: 0},
  ],
};
XLSX.writeFile(wb, 'peer_names.xlsb', {bookType: 'xlsb'});
