/*
 * Offers the payable lines that wait for one route and hands the ticked ones over to it. The route
 * decides the captions, the name and amount columns and the lines on offer; the course of the
 * dialog is the same for both.
 */
#include "billing/screens/handoverdialog.h"

#include "shell/forms/mediaform.h"

namespace qorin::billing {

HandOverDialog::HandOverDialog(Context& context, Route route)
    : Form(context, {.caption = route == Route::Remittance ? "應付帳款匯款" : "應付帳款轉帳",
                     .使用權限系統編碼 = purchases().billRight}) {
  const bool remits = route == Route::Remittance;
  const RowSet waiting = waitingLines(database(), route);
  auto* picks = new TickGrid(
      *this, waiting.table(), "挑選",
      {"帳單編號",
       "項次",
       shown("廠商", remits ? "收款人戶名" : "轉帳戶名").wholeWidth(),
       {"交易金額", remits ? "匯款金額" : "交易金額"}});
  picks->offer(waiting);
  // As narrow as the lines allow, so that the bill's figures stay in view beside it.
  picks->fitToRows();
  // Copies picks and route, because the button calls this after the constructor has returned.
  const auto handTickedOver = [=, this] {
    handOver(database(), route, picks->ticked());
    accept();
  };
  content({{picks}});
  buttons({picks->allButton(), picks->noneButton("全不選(&N)"),
           button(remits ? "轉入匯款作業(&P)" : "轉入轉帳作業(&P)", handTickedOver).writes(),
           cancelButton("關閉(&C)")});
}

}  // namespace qorin::billing
