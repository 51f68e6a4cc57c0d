// The localised texts of the Define Name dialog, stored like the menu
// texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Numbers the texts of the Define Name dialog by their place in a language row: caption, three
// labels, two buttons, then two error messages, 0 to 7, with kDnTextCount at 8 sizing the table.
// The dialog's control ids share the kDn prefix and the global scope, so kDnAddText, kDnDeleteText
// and kDnRefersToText need their suffix to stay apart from kDnAdd, kDnDelete and kDnRefersTo. Both
// kinds are plain integers, so the compiler accepts one for the other: kDnAdd is 886, far beyond a
// row's last index, 7.
enum DefineNameText : int { kDnCaption, kDnNamesIn, kDnRefersToText, kDnControlKey, kDnAddText, kDnDeleteText, kDnNotValid, kDnFormulaError, kDnTextCount };

// The "&" in a label serves the field after it: a static control cannot take the focus, so by the
// usual dialog rule its access key moves on to the next control that can. In the template each of
// the three labels stands directly before its edit, so "&Refers to:" leads to kDnRefersTo;
// reordering the items would send the key elsewhere. The two messages have no "&" and no control
// in the template. The shortcut label has the least room, 84 dialog units or about 21 average
// characters, against 120 units for the other two.
inline constexpr MenuTextBlock<kDnTextCount> kDefineNameTexts{{
    MenuTextRow<kDnTextCount>{0, {u"Define Name", u"&Names in workbook:", u"&Refers to:", u"Control &key:", u"&Add", u"&Delete", u"That name is not valid", u"There is an error in the formula you entered"}},
    MenuTextRow<kDnTextCount>{1, {u"Definir nome", u"&Nomes na pasta:", u"&Refere-se a:", u"&Tecla Ctrl:", u"&Adicionar", u"&Excluir", u"Esse nome não é válido", u"Há um erro na fórmula digitada"}},
    MenuTextRow<kDnTextCount>{2, {u"定义名称", u"工作簿中的名称(&N):", u"引用位置(&R):", u"快捷键(&K):", u"添加(&A)", u"删除(&D)", u"该名称无效", u"输入的公式中有错误"}},
    MenuTextRow<kDnTextCount>{3, {u"定義名稱", u"活頁簿中的名稱(&N):", u"參照到(&R):", u"快速鍵(&K):", u"新增(&A)", u"刪除(&D)", u"該名稱無效", u"輸入的公式有錯誤"}},
    MenuTextRow<kDnTextCount>{4, {u"Definovat název", u"&Názvy v sešitu:", u"&Odkaz:", u"&Klávesa Ctrl:", u"&Přidat", u"O&dstranit", u"Tento název není platný", u"Zadaný vzorec obsahuje chybu"}},
    MenuTextRow<kDnTextCount>{5, {u"Definer navn", u"&Navne i projektmappe:", u"&Refererer til:", u"Genvejs&tast:", u"&Tilføj", u"&Slet", u"Navnet er ikke gyldigt", u"Der er en fejl i formlen"}},
    MenuTextRow<kDnTextCount>{6, {u"Naam definiëren", u"&Namen in werkmap:", u"&Verwijst naar:", u"&Sneltoets:", u"&Toevoegen", u"Ver&wijderen", u"Deze naam is ongeldig", u"De ingevoerde formule bevat een fout"}},
    MenuTextRow<kDnTextCount>{7, {u"Määritä nimi", u"&Työkirjan nimet:", u"&Viittaa:", u"&Pikanäppäin:", u"&Lisää", u"Po&ista", u"Nimi ei kelpaa", u"Kirjoittamassasi kaavassa on virhe"}},
    MenuTextRow<kDnTextCount>{8, {u"Définir un nom", u"&Noms du classeur :", u"&Fait référence à :", u"&Touche Ctrl :", u"&Ajouter", u"&Supprimer", u"Ce nom n'est pas valide", u"La formule entrée contient une erreur"}},
    MenuTextRow<kDnTextCount>{9, {u"Namen definieren", u"&Namen in der Mappe:", u"&Bezieht sich auf:", u"&Taste Strg:", u"&Hinzufügen", u"&Löschen", u"Dieser Name ist ungültig", u"Die eingegebene Formel enthält einen Fehler"}},
    MenuTextRow<kDnTextCount>{10, {u"Név megadása", u"&Nevek a munkafüzetben:", u"&Hivatkozás:", u"&Billentyű:", u"&Felvétel", u"&Törlés", u"Ez a név érvénytelen", u"A beírt képlet hibás"}},
    MenuTextRow<kDnTextCount>{11, {u"Definisci nome", u"&Nomi nella cartella:", u"&Riferito a:", u"&Tasto Ctrl:", u"&Aggiungi", u"&Elimina", u"Nome non valido", u"La formula immessa contiene un errore"}},
    MenuTextRow<kDnTextCount>{12, {u"名前の定義", u"ブックの名前(&N):", u"参照範囲(&R):", u"ショートカット(&K):", u"追加(&A)", u"削除(&D)", u"名前が正しくありません", u"入力した数式は正しくありません"}},
    MenuTextRow<kDnTextCount>{13, {u"이름 정의", u"통합 문서의 이름(&N):", u"참조 대상(&R):", u"바로 가기 키(&K):", u"추가(&A)", u"삭제(&D)", u"이름이 잘못되었습니다", u"입력한 수식에 오류가 있습니다"}},
    MenuTextRow<kDnTextCount>{14, {u"Definer navn", u"&Navn i arbeidsboken:", u"&Refererer til:", u"&Hurtigtast:", u"&Legg til", u"&Slett", u"Navnet er ikke gyldig", u"Det er en feil i formelen"}},
    MenuTextRow<kDnTextCount>{15, {u"Definiuj nazwę", u"&Nazwy w skoroszycie:", u"&Odwołuje się do:", u"&Klawisz Ctrl:", u"&Dodaj", u"&Usuń", u"Ta nazwa jest nieprawidłowa", u"Wprowadzona formuła zawiera błąd"}},
    MenuTextRow<kDnTextCount>{16, {u"Definire nume", u"&Nume în registru:", u"Se &referă la:", u"&Tastă Ctrl:", u"&Adăugare", u"Ș&tergere", u"Numele nu este valid", u"Formula introdusă conține o eroare"}},
    MenuTextRow<kDnTextCount>{17, {u"Присвоение имени", u"&Имена в книге:", u"&Формула:", u"&Сочетание:", u"&Добавить", u"&Удалить", u"Недопустимое имя", u"Ошибка в формуле"}},
    MenuTextRow<kDnTextCount>{18, {u"Definir nombre", u"&Nombres en el libro:", u"Se &refiere a:", u"&Tecla Ctrl:", u"&Agregar", u"&Eliminar", u"El nombre no es válido", u"La fórmula contiene un error"}},
    MenuTextRow<kDnTextCount>{19, {u"Definiera namn", u"&Namn i arbetsboken:", u"&Refererar till:", u"&Kortkommando:", u"&Lägg till", u"&Ta bort", u"Namnet är inte giltigt", u"Formeln innehåller ett fel"}},
    MenuTextRow<kDnTextCount>{20, {u"Ad tanımla", u"Kitaptaki &adlar:", u"&Başvuru:", u"&Kısayol:", u"&Ekle", u"&Sil", u"Bu ad geçerli değil", u"Girdiğiniz formülde hata var"}},
    MenuTextRow<kDnTextCount>{21, {u"Tentukan nama", u"&Nama di buku kerja:", u"&Merujuk ke:", u"&Tombol Ctrl:", u"&Tambah", u"&Hapus", u"Nama itu tidak valid", u"Ada kesalahan dalam rumus"}},
    MenuTextRow<kDnTextCount>{22, {u"Định nghĩa tên", u"&Tên trong sổ:", u"&Tham chiếu:", u"&Phím tắt:", u"&Thêm", u"&Xóa", u"Tên đó không hợp lệ", u"Công thức bạn nhập có lỗi"}},
    MenuTextRow<kDnTextCount>{23, {u"Визначення імені", u"&Імена в книзі:", u"&Формула:", u"&Клавіша:", u"&Додати", u"В&идалити", u"Неприпустиме ім'я", u"Помилка у формулі"}},
    MenuTextRow<kDnTextCount>{24, {u"กำหนดชื่อ", u"ชื่อในสมุดงาน(&N):", u"อ้างอิงถึง(&R):", u"แป้นลัด(&K):", u"เพิ่ม(&A)", u"ลบ(&D)", u"ชื่อนั้นไม่ถูกต้อง", u"มีข้อผิดพลาดในสูตรที่คุณป้อน"}},
}};
// clang-format on
