"""Reading the program through AT-SPI, the way a screen reader reads it."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

Role = Atspi.Role
State = Atspi.StateType


def children(accessible):
    result = []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


def applications():
    """Every application on the accessibility bus."""
    return children(Atspi.get_desktop(0))


def descendants(accessible, into_lists=False):
    """Every accessible below `accessible`, depth first. The item lists inside
    combo boxes are long and left out unless asked for."""
    for child in children(accessible):
        yield child
        if not into_lists and child.get_role() == Role.LIST and \
                accessible.get_role() == Role.COMBO_BOX:
            continue
        yield from descendants(child, into_lists)


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def showing(accessible):
    return has_state(accessible, State.SHOWING)


def text_of(accessible):
    """What a screen reader reads as the control's content: the text of a
    field, the caption of a label, the chosen item of a combo box."""
    if accessible.get_role() in (Role.TEXT, Role.ENTRY, Role.PASSWORD_TEXT):
        return Atspi.Text.get_text(accessible, 0, -1)
    return accessible.get_name()


def labels_of(accessible):
    """The captions of the labels a screen reader reads for the control."""
    captions = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            captions += [relation.get_target(i).get_name()
                         for i in range(relation.get_n_targets())]
    return captions


def extents(accessible):
    """(x, y, width, height) of the control on the screen."""
    rect = accessible.get_extents(Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def spoken(accessible):
    """What a screen reader announces for every control below `accessible`,
    in the order it walks them: (role, name, the captions of its labels, its
    text). The same window must read alike wherever it runs."""
    return [(a.get_role().value_nick, a.get_name(), labels_of(a), text_of(a))
            for a in descendants(accessible)]
