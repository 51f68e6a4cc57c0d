// Makes peer_names.xlsb, peer_cells.xlsb and peer_cells_sst.xlsb, binary
// workbooks written by another program's writer: names of the workbook and
// of a sheet over cells of both sheets; and cells of every kind of value in
// the short cell records, with texts of their own (the inline-string
// records) and in shared strings.  Run by hand with the npm package "xlsx" (0.20)
// installed beside it:
//   node make_peer_xlsb.js
const XLSX = require('xlsx');

const names = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(names, XLSX.utils.aoa_to_sheet([[1, 10], [2, 20], [3, 30], [4, 40]]), 'Data');
XLSX.utils.book_append_sheet(names, XLSX.utils.aoa_to_sheet([[100], [200]]), 'Other');
names.Workbook = {
  Names: [
    {Name: 'GlobalRange', Ref: 'Data!$A$1:$B$4'},
    {Name: 'OtherCell', Ref: 'Other!$A$2'},
    {Name: 'LocalName', Ref: 'Data!$B$2', Sheet: 0},
  ],
};
XLSX.writeFile(names, 'peer_names.xlsb', {bookType: 'xlsb'});

const cells = XLSX.utils.book_new();
const sheet = XLSX.utils.aoa_to_sheet([[1, 'two', 3.5, true], ['text', null, 7, false]]);
sheet['E1'] = {t: 'e', v: 0x07};
sheet['!ref'] = 'A1:E2';
XLSX.utils.book_append_sheet(cells, sheet, 'Inline');
const shared = XLSX.utils.aoa_to_sheet([['first', 'second'], [2, 'second']]);
XLSX.utils.book_append_sheet(cells, shared, 'Shared');
XLSX.writeFile(cells, 'peer_cells.xlsb', {bookType: 'xlsb'});
XLSX.writeFile(cells, 'peer_cells_sst.xlsb', {bookType: 'xlsb', bookSST: true});
