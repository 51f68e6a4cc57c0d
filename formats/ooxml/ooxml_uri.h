// The namespace, relationship-type and content-type texts of Office Open
// XML packages, letter for letter as the published standard (ECMA-376,
// transitional) and its published extensions define them.  Peers
// match these texts exactly: one wrong letter and a part is ignored.
#pragma once

// Namespaces.
constexpr const char* NsSpreadsheetMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Namespace of the r:id attributes by which a part's markup points at a relationship. The
// officeDocument relationship types below are this text plus a slash and a name, so "worksheet"
// gives ".../relationships/worksheet"; the namespace itself ends without a slash.
constexpr const char* NsDocRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Namespace of the elements inside the .rels parts themselves. It cannot stand in for
// NsDocRelationships: this one names the list of relationships, the other the attributes that
// refer to its entries.
constexpr const char* NsPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* NsContentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";
// Namespace of mc:Ignorable and mc:AlternateContent. A prefix listed in mc:Ignorable must itself
// be declared in the markup, so an extension namespace such as NsX14ac has to be written along
// with it.
constexpr const char* NsMarkupCompatibility = "http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr const char* NsX14ac = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac";
constexpr const char* NsX14 = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main";
constexpr const char* NsX15 = "http://schemas.microsoft.com/office/spreadsheetml/2010/11/main";
constexpr const char* NsX15ac = "http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac";
constexpr const char* NsXm2006Main = "http://schemas.microsoft.com/office/excel/2006/main";
constexpr const char* NsSpreadsheetDrawing = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char* NsDrawingMain = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* NsDrawing2010 = "http://schemas.microsoft.com/office/drawing/2010/main";
constexpr const char* NsDrawingCompatibility2010 = "http://schemas.microsoft.com/office/drawing/2010/compatibility";
constexpr const char* NsThemeFamily = "http://schemas.microsoft.com/office/thememl/2012/main";
constexpr const char* NsCoreProperties = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
// The closing slash belongs to the name in the three purl.org texts. Namespaces are compared as
// plain text, so without it the elements would lie in another namespace.
constexpr const char* NsDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr const char* NsDublinCoreTerms = "http://purl.org/dc/terms/";
constexpr const char* NsDcmiType = "http://purl.org/dc/dcmitype/";
// Needed in the core properties for xsi:type, which marks the created and modified times as W3CDTF
// values.
constexpr const char* NsXmlSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* NsExtendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
constexpr const char* NsDocPropsVTypes = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";

// Relationship types.
constexpr const char* RelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// Lies under package/2006, while the extended properties' type lies under officeDocument/2006, so
// the two cannot be built from one common prefix.
constexpr const char* RelCoreProperties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
constexpr const char* RelExtendedProperties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
constexpr const char* RelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* RelChartsheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet";
// Macro sheets, like the VBA project and the binary index, have their type under
// schemas.microsoft.com; the officeDocument prefix does not serve for them.
constexpr const char* RelMacrosheet = "http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet";
constexpr const char* RelExternalLink =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLink";
// Leads from an external-link part to the linked file, whereas RelExternalLink leads from the
// workbook to that part; reaching the file takes both steps.
constexpr const char* RelExternalLinkPath =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLinkPath";
constexpr const char* RelTheme = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
constexpr const char* RelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* RelSharedStrings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
constexpr const char* RelVbaProject = "http://schemas.microsoft.com/office/2006/relationships/vbaProject";
constexpr const char* RelHyperlink = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
constexpr const char* RelPrinterSettings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings";
constexpr const char* RelChart = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
constexpr const char* RelDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
// The VML part holds the boxes of cell notes, while their text lies in the part reached by
// RelComments, so a sheet with notes usually has both.
constexpr const char* RelVmlDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing";
constexpr const char* RelComments = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
constexpr const char* RelCtrlProp = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/ctrlProp";
constexpr const char* RelImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* RelBinaryIndex = "http://schemas.microsoft.com/office/2006/relationships/xlBinaryIndex";
