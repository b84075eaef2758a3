#pragma once
// Help › Pay Run Help: the pay run's page of the help, carried in the
// program, in a window of its own beside the pay run's.

class QWidget;

// Shows the page in the help window of `owner`, made on first use; it goes
// with `owner`.
void ShowPayRunHelp(QWidget* owner);
