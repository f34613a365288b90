// Windows, classes and messages: the creation messages, synchronous sends and the queue,
// subclassing through GWLP_WNDPROC, the tree's order, and thread timers.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

namespace {

// The window procedure is a plain function with no access to the fixture, so SetUp points this at
// the fixture's vector and TearDown clears it again. While it is null, RecordingProc records
// nothing and only answers messages.
std::vector<UINT> *g_pSeen = nullptr;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Other system messages are left out of the record because the tests compare the whole vector,
  // and one extra entry would fail them.
  if (g_pSeen && (uMsg == WM_NCCREATE || uMsg == WM_CREATE || uMsg == WM_DESTROY || uMsg == WM_NCDESTROY ||
                  uMsg >= WM_USER)) {
    g_pSeen->push_back(uMsg);
  }
  if (uMsg == WM_USER + 1) return static_cast<LRESULT>(wParam + lParam);
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class WindowManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    // Room for exactly one LONG_PTR. The subclassing test stores a value at index 0 and expects
    // index sizeof(LONG_PTR) to be refused.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = "OrvoTestRecording";
    m_atom = RegisterClassA(&wc);
    ASSERT_NE(m_atom, 0);
    g_pSeen = &m_seen;
  }
  void TearDown() override {
    g_pSeen = nullptr;
    UnregisterClassA("OrvoTestRecording", nullptr);
  }

  HWND Create(HWND parent = nullptr, int id = 0) {
    // For a WS_CHILD window the menu argument carries the control id that GetDlgCtrlID returns.
    // For a popup it is a real menu handle, so id must stay 0 when there is no parent.
    return CreateWindowExA(0, "OrvoTestRecording", "text", parent ? WS_CHILD : WS_POPUP, 0, 0, 20, 20, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }

  ATOM m_atom = 0;
  std::vector<UINT> m_seen;
};

TEST_F(WindowManagerTest, CreationAndDestructionMessagesComeInOrder) {
  HWND hWnd = Create();
  ASSERT_NE(hWnd, nullptr);
  DestroyWindow(hWnd);
  const std::vector<UINT> expected = {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY};
  EXPECT_EQ(m_seen, expected);
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(WindowManagerTest, SendIsSynchronousAndPostWaitsInTheQueue) {
  HWND hWnd = Create();
  EXPECT_EQ(SendMessageA(hWnd, WM_USER + 1, 2, 3), 5);
  // Drops the creation messages and the sent WM_USER + 1, so the empty check below shows that
  // posting alone does not reach the procedure.
  m_seen.clear();
  ASSERT_TRUE(PostMessageA(hWnd, WM_USER + 2, 0, 0));
  EXPECT_TRUE(m_seen.empty());
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, hWnd);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
  DispatchMessageA(&msg);
  EXPECT_EQ(m_seen, std::vector<UINT>{WM_USER + 2});
  DestroyWindow(hWnd);
}

WNDPROC g_previous = nullptr;
LRESULT CALLBACK Doubling(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CallWindowProcA(g_previous, hWnd, uMsg, wParam, lParam);
  // Doubling the answer shows that both procedures ran: RecordingProc returns 2 + 3 = 5 and the
  // caller sees 10.
  return uMsg == WM_USER + 1 ? result * 2 : result;
}

TEST_F(WindowManagerTest, SubclassingReplacesTheProcedureAndKeepsTheLongs) {
  HWND hWnd = Create();
  // The returned procedure must be kept, since Doubling forwards every message to it, including
  // those sent by DestroyWindow at the end.
  g_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Doubling)));
  EXPECT_EQ(g_previous, RecordingProc);
  EXPECT_EQ(SendMessageA(hWnd, WM_USER + 1, 2, 3), 10);
  SetWindowLongPtrA(hWnd, GWLP_USERDATA, 77);
  SetWindowLongPtrA(hWnd, 0, 88);
  EXPECT_EQ(GetWindowLongPtrA(hWnd, GWLP_USERDATA), 77);
  EXPECT_EQ(GetWindowLongPtrA(hWnd, 0), 88);
  // GetWindowLongPtrA returns 0 for a stored zero as well as for a failure, so the last error is
  // cleared first to tell them apart.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrA(hWnd, static_cast<int>(sizeof(LONG_PTR))), 0);  // past the extra bytes
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  char text[8];
  GetWindowTextA(hWnd, text, sizeof text);
  EXPECT_STREQ(text, "text");
  DestroyWindow(hWnd);
}

BOOL CALLBACK Collect(HWND hWnd, LPARAM lParam) {
  reinterpret_cast<std::vector<int> *>(lParam)->push_back(GetDlgCtrlID(hWnd));
  return TRUE;
}

TEST_F(WindowManagerTest, ChildrenKeepTheirCreationOrder) {
  HWND parent = Create();
  HWND first = Create(parent, 1);
  Create(first, 11);
  Create(parent, 2);
  std::vector<int> ids;
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&ids));
  // Enumeration goes into each child before its next sibling, so 11, created inside window 1,
  // comes before 2.
  EXPECT_EQ(ids, (std::vector<int>{1, 11, 2}));
  EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
  EXPECT_EQ(GetDlgCtrlID(GetWindow(first, GW_HWNDNEXT)), 2);
  EXPECT_TRUE(IsChild(parent, GetWindow(first, GW_CHILD)));
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(first));
}

int g_nTicks = 0;
VOID CALLBACK CountThenQuit(HWND, UINT, UINT_PTR idEvent, DWORD) {
  // Killing the timer before quitting keeps the count at exactly 3.
  if (++g_nTicks == 3) {
    KillTimer(nullptr, idEvent);
    PostQuitMessage(7);
  }
}

TEST(ThreadTimer, FiresInsideAMessageLoopUntilKilled) {
  g_nTicks = 0;
  // Without a window the system chooses the timer id, so the returned value, not the 0 passed in,
  // identifies it.
  const UINT_PTR id = SetTimer(nullptr, 0, 10, CountThenQuit);
  ASSERT_NE(id, 0u);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(g_nTicks, 3);
  // The callback has already killed this id, so a second kill must fail.
  EXPECT_FALSE(KillTimer(nullptr, id));
}

}  // namespace
