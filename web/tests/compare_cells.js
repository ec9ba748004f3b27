// A cell of the comparison as the window's table shows it, from the members
// of the command line's --compare JSON: the answer with its margin label,
// then " *" for its quality's best or " +" for a cell that meets the need;
// or the error's text.
export function cellText(cell) {
  if (cell.error !== undefined) return cell.error;
  const answer = cell.days !== undefined
    ? `${cell.days} Day(s) ${cell.hours} Hr(s) [+/- ${cell.margin_hours} Hr(s)]`
    : `${cell.disk_gb} GB(s) [+/- ${cell.margin_gb} GB(s)]`;
  return answer + (cell.best ? ' *' : cell.meets_need ? ' +' : '');
}
