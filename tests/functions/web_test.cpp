// The web-request service and the online functions WEBSERVICE, TRANSLATE
// and DETECTLANGUAGE, against a server the test runs on 127.0.0.1.  The
// hand-over reaches the cell through a window standing in for the main
// window, as in the program.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "functions/web.h"
#include "platform/handle.h"
#include "platform/internet.h"
#include "platform/locale.h"
#include "platform/message.h"
#include "platform/registry.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "tests/formula/evaluator_fixture.h"
#include "tests/functions/web_server.h"

namespace {

// How many turns of the loop a test waits for the workers at most: minutes,
// far above any machine's time, as the waits end once the answers are in.
constexpr i32 kSettleTurns = 30000;

// Stands in for the main window's handling of a finished request: wParam carries the value that
// RecalcWebRequestCell needs. It runs when a test dispatches messages, so a cell changes only
// while Pump or Settled is turning the loop or a test recalculates.
LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WEB_REQUEST_DONE) {
        RecalcWebRequestCell(u32(wParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Gives each test a workbook, a running server and a host window. Workers post to MainWindow, and
// the tests deliver those messages themselves through Pump or Settled, so a reply cannot reach a
// cell behind a test's back between two checks.
class WebTest : public EvalFixture {
  protected:
    LocalHttpServer server;

    void SetUp() override {
        EvalFixture::SetUp();
        // Keeps loopback requests from being sent to a proxy named in the environment. Both
        // spellings are set because programs differ in which one they read.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        PlatformSetInternetTimeout(10000);
        PlatformSetRegistryFile("");
        // Starts without a TranslationHost; tests that need one call SetHost. TearDown deletes the
        // key again so that no host carries over to the next test.
        RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options");
        TestResetWindowSystem(0, 0);
        WNDCLASSW wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = u"WebTestHost";
        RegisterClassW(&wc);
        MainWindow = CreateWindowExW(0, u"WebTestHost", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(MainWindow, nullptr);
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        // Must come before the wait below: a test that ended with the gate closed would leave its
        // requests pending until the turns ran out.
        server.OpenGate();
        // Let running workers finish before the workbook goes.
        for (i32 i = 0; i < kSettleTurns && AnyPending(); ++i) Pump(10);
        // Comes after the wait, so normally no worker is still busy, and before the window and the
        // workbook that the requests refer to are taken down.
        FreeWebRequests();
        server.Stop();
        MainWindow = nullptr;
        TestResetWindowSystem(0, 0);
        RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options");
        EvalFixture::TearDown();
    }

    static bool AnyPending() {
        for (i32 i = 0; i < WebRequests.count; ++i)
            if (WebRequestStatus(WebRequests.data[i]) == WebRequestPending) return true;
        return false;
    }
    // Delivers posted messages for about the given time.
    static void Pump(int milliseconds) {
        // A steady clock keeps the span right even if the system time is changed. The queue is
        // emptied on each turn, then the thread sleeps 2 ms to leave time for the workers.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        MSG msg;
        while (std::chrono::steady_clock::now() < until) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Pumps until the cell no longer shows #GETTING_DATA.
    std::string Settled(i32 row, i32 col) {
        MSG msg;
        // The limit is 30000 * 5 turns of at least 2 ms, so about five minutes, the same as the
        // default of WaitForRequests. At the limit the cell's text is returned as it is, and a
        // stuck cell shows up in the caller's comparison as #GETTING_DATA.
        for (i32 i = 0; i < kSettleTurns * 5 && ValueAt(row, col) == "#GETTING_DATA"; ++i) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ValueAt(row, col);
    }
    void SetHost(const std::string& host) {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Orrin Labs\\Gridmoor\\Options", 0,
                                                 nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
        const std::u16string h(host.begin(), host.end());
        // The byte count takes in the terminating null, as REG_SZ data should: a host of 4
        // characters is stored as (4 + 1) * 2 = 10 bytes.
        RegSetValueExW(key, u"TranslationHost", 0, REG_SZ, reinterpret_cast<const BYTE*>(h.c_str()),
                       DWORD((h.size() + 1) * sizeof(char16_t)));
        RegCloseKey(key);
    }
    // Looks for the whole target, query included, wherever it stands in the log, since requests
    // from several workers may arrive in either order.
    bool Sent(const std::string& target) {
        const std::vector<std::string> targets = server.Targets();
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    }
    // The default ending closes the string and the call: WEBSERVICE(" followed by the address and
    // then ") makes a complete formula.
    std::u16string Formula(const std::string& before, const std::string& url, const std::string& after = "\")") {
        const std::string f = before + url + after;
        return std::u16string(f.begin(), f.end());
    }
};

TEST_F(WebTest, ReplyArrivesThroughTheMessageQueueAndRecalculatesTheCell) {
    server.Route("/rate", "1.25");
    PutFormula(0, 0, Formula("WEBSERVICE(\"", server.Base() + "/rate").c_str());
    // B1 depends on A1, so it shows whether a reply recalculates dependents as well as the cell
    // that asked.
    PutFormula(0, 1, u"A1&\"!\"");
    RecalcAll(1);
    EXPECT_EQ("#GETTING_DATA", ValueAt(0, 0));
    EXPECT_EQ("\"1.25\"", Settled(0, 0));
    // Read without pumping again: by the time A1 has its value, B1 must already have been
    // recalculated.
    EXPECT_EQ("\"1.25!\"", ValueAt(0, 1));
    EXPECT_EQ(0, WebRequests.count); // the taken reply is forgotten
    const std::vector<std::string> targets = server.Targets();
    ASSERT_EQ(1u, targets.size());
    EXPECT_EQ("/rate", targets[0]);
}

TEST_F(WebTest, FailedRequestsEndInValueError) {
    // Refused scheme, a port nobody listens on.
    LocalHttpServer closed;
    // Starting and stopping a second server yields a port number that was free a moment ago and no
    // longer has a listener, so the connection is refused quickly instead of timing out.
    ASSERT_TRUE(closed.Start());
    const std::string dead = closed.Base() + "/";
    closed.Stop();
    PutFormula(0, 0, u"WEBSERVICE(\"file:///etc/passwd\")");
    PutFormula(1, 0, Formula("WEBSERVICE(\"", dead).c_str());
    RecalcAll(1);
    EXPECT_EQ("#VALUE!", Settled(0, 0));
    EXPECT_EQ("#VALUE!", Settled(1, 0));
    // A server's error page is a reply like any other.
    PutFormula(3, 0, Formula("WEBSERVICE(\"", server.Base() + "/missing").c_str());
    RecalcAll(1);
    EXPECT_EQ("\"not found\"", Settled(3, 0));
}

// An error in a text argument is the result, and nothing is asked of any
// server for it.
TEST_F(WebTest, AnErrorArgumentIsTheResultAndSendsNothing) {
    // Both the route and the host are in place, so a translation request could succeed. The empty
    // log at the end therefore shows that the error arguments stopped the calls, not a missing
    // setting.
    server.Route("/translate_a/single", "[[[\"x\",\"x\",null]],null,\"en\"]");
    SetHost(server.Base());
    PutError(0, 1, ErrDivZero); // B1
    struct WebCase {
        const char16_t* formula;
        const char* expected;
    };
    const WebCase cases[] = {
        {u"WEBSERVICE(NA())", "#N/A"},
        {u"WEBSERVICE(B1)", "#DIV/0!"},
        {u"TRANSLATE(NA())", "#N/A"},
        {u"TRANSLATE(B1,\"en\",\"de\")", "#DIV/0!"},
        {u"TRANSLATE(\"Hello\",NA(),\"de\")", "#N/A"},
        {u"TRANSLATE(\"Hello\",\"en\",B1)", "#DIV/0!"},
    };
    for (i32 row = 0; row < i32(std::size(cases)); ++row) PutFormula(row, 0, cases[row].formula);
    RecalcAll(1);
    for (i32 row = 0; row < i32(std::size(cases)); ++row)
        EXPECT_EQ(cases[row].expected, Settled(row, 0)) << U8(cases[row].formula);
    // Checked together with the server's log: no request was left registered, and none was sent
    // and then forgotten.
    EXPECT_EQ(0, WebRequests.count);
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(WebTest, RequestsAreKeyedByCellAndUrlIgnoringCase) {
    server.Route("/slow", "done");
    server.CloseGate();
    const std::u16string lower = Formula("WEBSERVICE(\"", server.Base() + "/slow");
    const std::u16string upper = Formula("WEBSERVICE(\"", "HTTP://127.0.0.1:" + server.Base().substr(17) + "/slow");
    EXPECT_EQ("#GETTING_DATA", Eval(lower.c_str(), 4, 4));
    // The same cell asks again in other capitals and must find the pending request, so the count
    // stays at 1.
    EXPECT_EQ("#GETTING_DATA", Eval(upper.c_str(), 4, 4));
    EXPECT_EQ(1, WebRequests.count);
    // Another cell asking for the same address has a request of its own.
    EXPECT_EQ("#GETTING_DATA", Eval(lower.c_str(), 5, 4));
    EXPECT_EQ(2, WebRequests.count);
    // Waits for one request, not two: the server is held at the gate with the first connection and
    // cannot log the second until the gate opens.
    ASSERT_TRUE(server.WaitForRequests(1));
    server.OpenGate();
    ASSERT_TRUE(server.WaitForRequests(2));
    for (i32 i = 0; i < kSettleTurns && AnyPending(); ++i) Pump(5);
    // No cell holds these formulas: the finished requests wait to be asked.
    EXPECT_EQ(2, WebRequests.count);
    // Asked with the capitalised address although the request was registered with the other one.
    // Taking a reply removes its request, so the count goes from 2 to 1 and then to 0.
    EXPECT_EQ("\"done\"", Eval(upper.c_str(), 4, 4));
    EXPECT_EQ(1, WebRequests.count);
    EXPECT_EQ("\"done\"", Eval(lower.c_str(), 5, 4));
    EXPECT_EQ(0, WebRequests.count);
    // Five evaluations led to two requests, one for each cell.
    EXPECT_EQ(2u, server.Targets().size());
}

TEST_F(WebTest, RepliesDecodeAsUtf8) {
    // The bytes are a std::string so that a case can hold a null: "ab\0cd" is built with its
    // length of 5, and the text ends at the null as "ab". A byte order mark is kept, and a
    // sequence cut short, such as E2 82, becomes a single U+FFFD.
    struct Case {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "abc",
         u"\uFEFFabc"},
        {std::string("ab\0cd", 5), u"ab"},
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xC3"
         "A",
         u"\uFFFDA"}, // a lead byte does not swallow the next byte
        {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"\xE2\x82", u"\uFFFD"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"", u""},
    };
    for (const Case& c : cases) {
        char16_t* text = DecodeReplyText(reinterpret_cast<const u8*>(c.bytes.data()), i32(c.bytes.size()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(c.text, std::u16string(text)) << c.bytes;
        // The decoded text is a block of its own that the caller has to free.
        FreeBlock(&text);
    }
    // Out of memory while decoding gives no text (the request fails)
    // instead of a cut reply.
    const std::string big(3000, 'x');
    for (i32 n = 1; n <= 3; ++n) {
        // Moves the failure from the first allocation to the third, so that it can strike at the
        // start or while the text grows. Either outcome is accepted, no text or all 3000
        // characters, but nothing in between.
        SetAllocFailureCountdown(n);
        char16_t* text = DecodeReplyText(reinterpret_cast<const u8*>(big.data()), i32(big.size()));
        SetAllocFailureCountdown(0);
        if (text != nullptr) {
            EXPECT_EQ(big.size(), std::u16string(text).size());
        }
        FreeBlock(&text);
    }
    // Through a request as well.
    server.Route("/u", "\xF0\x9F\x98\x80\xC3\xA9");
    PutFormula(0, 0, Formula("WEBSERVICE(\"", server.Base() + "/u").c_str());
    PutFormula(0, 1, u"LEN(A1)");
    RecalcAll(1);
    EXPECT_EQ("\"\U0001F600\u00E9\"", Settled(0, 0));
    // LEN counts UTF-16 units: the emoji takes a surrogate pair and the accented letter one unit,
    // 3 in all.
    EXPECT_EQ("3", ValueAt(0, 1));
}

TEST_F(WebTest, TranslateAsksTheConfiguredHost) {
    server.Route("/translate_a/single", "[[[\"Hallo \\\"Welt\\\" \\\\ \\n\",\"Hello\",null]],null,\"en\"]");
    // Without a host setting nothing is sent.
    EXPECT_EQ("#VALUE!", Eval(u"TRANSLATE(\"Hello\",\"en\",\"de\")", 0, 0));
    EXPECT_EQ(0, WebRequests.count);
    SetHost(server.Base());
    // The source language is left empty here and must be sent as sl=auto. The accent, the emoji
    // and the ampersand exercise the percent encoding.
    PutFormula(0, 0, u"TRANSLATE(\"a \u00E9\U0001F600&\",,\"de\")");
    PutFormula(1, 0, u"TRANSLATE(\"x\")");
    RecalcAll(1);
    EXPECT_EQ("#GETTING_DATA", ValueAt(0, 0));
    EXPECT_EQ("\"Hallo \"Welt\" \\ n\"", Settled(0, 0));
    // Called for its pumping: the second request must have been answered, and so logged, before
    // the targets are counted.
    Settled(1, 0);
    char16_t language[16] = {};
    // With no target language in the formula, the user's locale supplies one. The test derives the
    // same code, at most three characters, to build the target it expects.
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, language, 16);
    language[3] = 0;
    const std::string lang = Utf16ToUtf8(language);
    const std::vector<std::string> targets = server.Targets();
    ASSERT_EQ(2u, targets.size());
    // The text is encoded byte by byte from UTF-8: the accented letter gives %C3%A9 and the emoji
    // four bytes. The ampersand becomes %26, so it stays part of q instead of starting another
    // parameter.
    EXPECT_TRUE(Sent("/translate_a/single?client=kqw&sl=auto&tl=de&dt=t&q=a%20%C3%A9%F0%9F%98%80%26"));
    EXPECT_TRUE(Sent("/translate_a/single?client=kqw&sl=auto&tl=" + lang + "&dt=t&q=x"));
}

TEST_F(WebTest, TranslateRefusesBadArgumentsHostsAndReplies) {
    // The page has no quoted string to extract, so even a request that succeeds must end in
    // #VALUE!.
    server.Route("/translate_a/single", "<html>error</html>");
    SetHost(server.Base());
    // Empty text and an empty cell are refused at once, without a request; the count of two
    // targets further down confirms it.
    EXPECT_EQ("#VALUE!", Eval(u"TRANSLATE(\"\")", 0, 0));
    EXPECT_EQ("#VALUE!", Eval(u"TRANSLATE(A9)", 0, 0));
    PutFormula(0, 0, u"TRANSLATE(\"Hello\",\"en\",\"de\")");
    // A language code cannot add parameters of its own.
    PutFormula(1, 0, u"TRANSLATE(\"Hi\",\"en&q=x\",\"de\")");
    RecalcAll(1);
    EXPECT_EQ("#VALUE!", Settled(0, 0));
    EXPECT_EQ("#VALUE!", Settled(1, 0));
    ASSERT_EQ(2u, server.Targets().size());
    EXPECT_TRUE(Sent("/translate_a/single?client=kqw&sl=en%26q%3Dx&tl=de&dt=t&q=Hi"));
    // A host setting that carries a path or a query is not used.
    for (const char* host : {"example.org/x?y=", "http://127.0.0.1:1/a", "", "exa mple.org"}) {
        SetHost(host);
        // The error has to come from the first evaluation. #GETTING_DATA here would mean that a
        // request had been started for a host that should be refused.
        EXPECT_EQ("#VALUE!", Eval(u"TRANSLATE(\"Hello\")", 7, 7)) << host;
    }
    EXPECT_EQ(0, WebRequests.count);
    StrBuf url{};
    // A host without a scheme gets https, its closing slash is dropped so that the path does not
    // start with two, and its capitals and port are kept.
    SetHost("Translate.Example.org:8443/");
    ASSERT_EQ(1, BuildTranslationUrl(u"auto", u"fr", u"x y", &url));
    EXPECT_EQ(u"https://Translate.Example.org:8443/translate_a/single?client=kqw&sl=auto&tl=fr&dt=t&q=x%20y",
              std::u16string(StrBufCStr(&url)));
    StrBufClear(&url, 1);
}

TEST_F(WebTest, DetectLanguageTakesTheLastQuotedCode) {
    server.Route("/translate_a/single", "[[[\"Hello\",\"Bonjour\",null]],null,\"fr\"]]]");
    EXPECT_EQ("#VALUE!", Eval(u"DETECTLANGUAGE(A9)", 0, 0));
    EXPECT_EQ("#VALUE!", Eval(u"DETECTLANGUAGE(\"\")", 0, 0)); // no host yet
    SetHost(server.Base());
    // Repeated now that a host is set: the empty cell is itself a reason to fail, apart from the
    // missing host that the line before met.
    EXPECT_EQ("#VALUE!", Eval(u"DETECTLANGUAGE(A9)", 0, 0));
    EXPECT_EQ(0, WebRequests.count);
    PutText(0, 1, u"Bonjour tout le monde");
    PutFormula(0, 0, u"DETECTLANGUAGE(B1)");
    RecalcAll(1);
    EXPECT_EQ("#GETTING_DATA", ValueAt(0, 0));
    EXPECT_EQ("\"fr\"", Settled(0, 0));
    ASSERT_EQ(1u, server.Targets().size());
    // The target language is en whatever the text, because the translation is not used; the answer
    // is the source language named at the end of the reply.
    EXPECT_EQ("/translate_a/single?client=kqw&sl=auto&tl=en&dt=t&q=Bonjour%20tout%20le%20monde", server.Targets()[0]);
}

TEST_F(WebTest, DetectLanguageReplyShapes) {
    // The code is what stands before a closing "]]] and after the previous quote, or from the
    // start of the reply if there is none: de"]]] gives de, and "]]] gives an empty text. With two
    // brackets, or with no quote at all, the result is #VALUE!.
    struct Case {
        const char* reply;
        const char* expected;
    } cases[] = {
        {"\"]]]", "\"\""},  {"de\"]]]", "\"de\""}, {"[\"x\",\"es\"]]]", "\"es\""}, {"[\"x\",\"es\"]]", "#VALUE!"},
        {"]]]", "#VALUE!"}, {"", "#VALUE!"},
    };
    SetHost(server.Base());
    i32 row = 0;
    for (const Case& c : cases) {
        server.Route("/translate_a/single", c.reply);
        // Each shape gets a row of its own, and its cell settles before the loop goes on to set
        // the next reply.
        PutFormula(row, 0, u"DETECTLANGUAGE(\"x\")");
        RecalcAll(1);
        EXPECT_EQ(c.expected, Settled(row, 0)) << c.reply;
        ++row;
    }
}

TEST_F(WebTest, OutOfMemoryWhileRegisteringLeavesTheCellWaiting) {
    server.Route("/m", "ok");
    const std::u16string url = server.Url("/m");
    for (i32 n = 1; n <= 4; ++n) {
        // n is part of the cell's position, so each round registers a request of its own instead
        // of finding the one from the round before.
        EvalContext ctx{bookIndex, 0, n, 3, 0};
        CellValue r{};
        SetAllocFailureCountdown(n);
        FetchUrlAsync(&ctx, url.c_str(), &r);
        SetAllocFailureCountdown(0);
        // Whichever allocation fails, the cell has to keep waiting, so that a later calculation
        // can try again instead of being left with an error.
        EXPECT_EQ("#GETTING_DATA", Show(&r)) << n;
        ClearValue(&r);
    }
    for (i32 i = 0; i < kSettleTurns && AnyPending(); ++i) Pump(5);
    // What was registered has finished and is taken (a worker that met the
    // failing allocation itself failed its request); what was not starts now.
    for (i32 n = 1; n <= 4; ++n) {
        EvalContext ctx{bookIndex, 0, n, 3, 0};
        CellValue r{};
        // Uses the same positions as the first loop, so it finds the requests registered there.
        // Those that start only now are not waited for here; TearDown lets them finish.
        FetchUrlAsync(&ctx, url.c_str(), &r);
        const std::string shown = Show(&r);
        ClearValue(&r);
        EXPECT_TRUE(shown == "\"ok\"" || shown == "#GETTING_DATA" || shown == "#VALUE!") << n << " " << shown;
    }
}

// Threads of this process, from /proc.
size_t ThreadCount() {
    // Each directory under /proc/self/task is one thread. The total includes the test's own thread
    // and the server's, so it is meaningful only as a difference between two calls.
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) n += e.is_directory();
    return n;
}

TEST_F(WebTest, ManyCellsShareAFewWorkers) {
    server.Route("/many", "x");
    // With the gate closed no request can finish, so all 60 are still registered when they are
    // counted and the workers are still busy when the threads are.
    server.CloseGate();
    // Taken after SetUp has started the server, so the server's thread is in both counts and the
    // difference comes from the workers.
    const size_t before = ThreadCount();
    for (i32 row = 0; row < 60; ++row) PutFormula(row, 0, Formula("WEBSERVICE(\"", server.Base() + "/many").c_str());
    RecalcAll(1);
    EXPECT_EQ(60, WebRequests.count);
    ASSERT_TRUE(server.WaitForRequests(1));
    // A thread per cell would be 60 more; the pool keeps to a few.
    EXPECT_LE(ThreadCount(), before + 4);
    server.OpenGate();
    for (i32 row = 0; row < 60; ++row) EXPECT_EQ("\"x\"", Settled(row, 0)) << row;
    // Sharing workers does not merge requests: 60 cells with the same address still send one each.
    EXPECT_EQ(60u, server.Targets().size());
}

TEST_F(WebTest, AHeldWorkbookSendsNothing) {
    server.Route("/held", "secret");
    ActiveBook()->onlineHeld = 1;
    PutFormula(0, 0, Formula("WEBSERVICE(\"", server.Base() + "/held").c_str());
    RecalcAll(1);
    // The cell looks as if it were waiting, yet nothing is registered. onlineWanted is what
    // records that the workbook asked for something online.
    EXPECT_EQ("#GETTING_DATA", ValueAt(0, 0));
    EXPECT_EQ(0, WebRequests.count);
    EXPECT_EQ(1u, ActiveBook()->onlineWanted);
    // Gives a request sent by mistake time to reach the server, so that the empty log means
    // something.
    Pump(100);
    EXPECT_TRUE(server.Targets().empty());
    // Allowed: the next calculation sends it.
    ActiveBook()->onlineHeld = 0;
    PutFormula(0, 0, Formula("WEBSERVICE(\"", server.Base() + "/held").c_str());
    RecalcAll(1);
    EXPECT_EQ("\"secret\"", Settled(0, 0));
}

TEST_F(WebTest, ClosingLeavesRunningRequestsToTheirWorkers) {
    server.Route("/slow", "late");
    server.CloseGate();
    EXPECT_EQ("#GETTING_DATA", Eval(Formula("WEBSERVICE(\"", server.Base() + "/slow").c_str(), 0, 0));
    server.Route("/fast", "soon");
    // Makes sure the worker is in the middle of its request, with the server holding the answer,
    // before the list is freed.
    ASSERT_TRUE(server.WaitForRequests(1));
    // Has to return while the gate is still closed. If it waited for the worker, it would be
    // waiting for an answer that is released only further down.
    FreeWebRequests();
    EXPECT_EQ(0, WebRequests.count);
    // The abandoned worker finishes, frees its record and posts nothing.
    server.OpenGate();
    // Joins the server's thread, so the held answer has been dealt with before the pumping starts.
    // The 200 ms then leave time for a stray message to arrive and be dispatched.
    server.Stop();
    Pump(200);
    EXPECT_EQ(0, WebRequests.count);
}

} // namespace
