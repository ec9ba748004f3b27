/*
 * Passes each widget and its fixed colour to SetTextColour once; the casts give the nine drop-down
 * lists one common element type, so that a single loop can run over them before the three single
 * widgets are set.
 */
#include "ui/fixed_colours.h"

#include "ui/Unit1.h"
#include "ui/text_colour.h"

void SetFixedColours(TCalculator &form) {
  for (QWidget *list :
       {static_cast<QWidget *>(form.ComboBox7), static_cast<QWidget *>(form.ComboBox6),
        static_cast<QWidget *>(form.ComboBox4), static_cast<QWidget *>(form.CBox_CAM),
        static_cast<QWidget *>(form.ComboBox5), static_cast<QWidget *>(form.ComboBox1),
        static_cast<QWidget *>(form.CBox_RR), static_cast<QWidget *>(form.CBox_RQ),
        static_cast<QWidget *>(form.ComBox_Hr)})
    SetTextColour(list, text_colour::kPurple);
  SetTextColour(form.Edit_Hr, text_colour::kRed);
  SetTextColour(form.ALabel8, text_colour::kBlue);
  SetTextColour(form.ALabel4, text_colour::kBlack);
}
