// The captions of the system's own windows and of the buttons they share (the message box, the
// property sheet, the common dialogs), as the Japanese system shows them.
#pragma once

namespace standin::user::captions {

inline constexpr char kOk[] = "OK";
inline constexpr char kCancel[] = "キャンセル";
inline constexpr char kYes[] = "はい(&Y)";
inline constexpr char kNo[] = "いいえ(&N)";
inline constexpr char kAbort[] = "中止(&A)";
inline constexpr char kRetry[] = "再試行(&R)";
inline constexpr char kIgnore[] = "無視(&I)";
inline constexpr char kTryAgain[] = "再実行(&T)";
inline constexpr char kContinue[] = "続行(&C)";
inline constexpr char kApply[] = "適用(&A)";
inline constexpr char kClose[] = "閉じる";
inline constexpr char kHelp[] = "ヘルプ";               // the message box's and the sheet's
inline constexpr char kHelpWithKey[] = "ヘルプ(&H)";    // the common dialogs'

// Window captions.
inline constexpr char kError[] = "エラー";              // a message box given none
inline constexpr char kPropertiesOf[] = "のプロパティ";  // after the name, with PSH_PROPTITLE
inline constexpr char kOpen[] = "開く";
inline constexpr char kSaveAs[] = "名前を付けて保存";
inline constexpr char kFont[] = "フォント";
inline constexpr char kColor[] = "色の設定";

}  // namespace standin::user::captions
