#pragma once
// A combo box whose list popup is made when the list first opens.
//
// QComboBox builds its popup (a window with a list view, scroll bars and
// scroll arrows) as soon as anything touches it: a font change hands the
// font on to it and lays its items out again, an item delegate is set on its
// view. The form sets each box's font twice while it is built, so every box
// of the window would build a popup at start-up that may never open, and
// lay its items out twice. This box skips the popup's part of a font change
// while there is no popup yet and no size hint was computed (the popup, when
// it is made, inherits the box's font as it always does), and sets the item
// height of its list (the form's dynamic property "itemHeight") when the
// list first opens.

#include <QComboBox>

class QFont;

class DropDownList : public QComboBox {
public:
  explicit DropDownList(QWidget *parent = nullptr);
  // A box given its font when it is made (the camera rows).
  DropDownList(const QFont &font, QWidget *parent);

  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void changeEvent(QEvent *event) override;

private:
  bool HasPopup() const;

  bool itemHeightSet_ = false;
  mutable bool sizeHintComputed_ = false;
};
