# What differs between the wizards of the six kinds of item. The pages in wizard/ read
# each value as @KIND_<name>@. Values are HTML and must not contain a semicolon.
#
#   TITLE         the kind as the wizard's title bar names it
#   ITEMS         the kind in running text
#   TIME          the time that decides which copy stays and what the day range covers
#   STAYS         completes "the copy that was ... stays"
#   DEFAULTS      the properties ticked when step 4 opens
#   NOTES         remarks on the kind's properties, one list item each
#   MORE_ACTIONS  file of table rows for actions beyond the common four (optional)

set(attachment_note "compares file names only, in any order. The contents and sizes of the
files are not compared.")

wizard_help(email
    TITLE "Emails" ITEMS "emails" TIME "received" STAYS "received first"
    MORE_ACTIONS wizard/email-actions.html
    DEFAULTS "<b>Subject</b>, <b>Sender's Email Address</b>, <b>Email Content Text</b> and
<b>Attached Files</b> are ticked."
    NOTES
        "<b>Date and time of sending</b> is not ticked at first. Without it, the same reminder
sent to you every month counts as one email with many duplicates. Tick it to keep them all."
        "<b>Recipients</b> is not ticked at first. Without it, the same text sent separately
to two people counts as a duplicate. Tick it when you search Sent Items. It compares each
recipient's address and name, in any order."
        "<b>Attached Files</b> ${attachment_note}"
        "<b>Email Content Text</b> compares the whole plain text, but not its formatting."
        "Header-only and rights-protected emails stay, as long as <b>Email Content Text</b> or
<b>Attached Files</b> is ticked."
        "Flags, categories and whether you have read an email are never compared.")

wizard_help(contact
    TITLE "Contacts" ITEMS "contacts" TIME "created" STAYS "created last"
    DEFAULTS "<b>Full Name</b>, <b>E-mail</b> and most names, addresses and phone numbers are
ticked. <b>Birthday</b>, <b>Anniversary</b>, <b>Spouse</b>, <b>Children</b>, <b>Web Page</b>
and the other rows near the end of the list are not."
    NOTES
        "These rows are <em>not compared</em>, even when ticked: <b>Contacts</b>,
<b>Location</b>, <b>Flag Status</b> and <b>Follow Up Flag</b>. If you tick nothing else, the
task fails and changes nothing."
        "Contacts are not merged. If only the duplicate has a birthday and <b>Birthday</b> is
not ticked, the birthday goes with the duplicate."
        "<b>Attachment</b> ${attachment_note}"
        "<b>Private</b> and <b>Sensitivity</b> compare the same setting.")

wizard_help(task
    TITLE "Tasks" ITEMS "tasks" TIME "created" STAYS "created last"
    DEFAULTS "everything is ticked except <b>Created</b>, <b>Priority</b>, <b>Status</b>,
<b>Complete</b>, <b>% Complete</b> and <b>Date Completed</b>."
    NOTES
        "With those ticks, a finished task can be a duplicate of an unfinished one. Tick
<b>Status</b> to keep both."
        "<b>Attachments</b> ${attachment_note}"
        "<b>Recipients Allowed</b> compares each recipient's address and name, in any order."
        "<b>Recurring</b> compares only whether a task repeats, not how often."
        "<b>Reminder</b> compares whether a reminder is set, and its time even when it is not.")

wizard_help(note
    TITLE "Notes" ITEMS "notes" TIME "created" STAYS "created last"
    DEFAULTS "<b>Subject</b>, <b>Content</b> and <b>Categories</b> are ticked."
    NOTES
        "Outlook takes a note's <b>Subject</b> from its first line. Leave <b>Content</b>
ticked, or notes that only begin alike count as duplicates."
        "<b>Created</b> often differs between copies of one note, so ticking it finds fewer
duplicates.")

wizard_help(journal
    TITLE "Journals" ITEMS "journal items" TIME "created" STAYS "created last"
    DEFAULTS "everything is ticked except <b>Created</b>, <b>Modified</b> and <b>Size</b>."
    NOTES
        "<b>Attachments</b> ${attachment_note}"
        "Leave <b>Start</b> ticked, or two calls on different days can count as duplicates."
        "<b>Created</b> and <b>Modified</b> often differ between copies of one item, so
ticking them finds fewer duplicates.")

wizard_help(calendar
    TITLE "Calendar Items" ITEMS "calendar items" TIME "created" STAYS "created last"
    DEFAULTS "<b>Subject</b>, <b>Location</b> and the rows from <b>Comment</b> to
<b>Recurring</b> are ticked."
    NOTES
        "These rows are <em>not compared</em>, even when ticked: <b>Contacts</b>,
<b>Scheduling</b>, <b>Directory Server</b>, <b>Due By</b> and <b>Label</b>. If you tick
nothing else, the task fails and changes nothing. Attendees are never compared."
        "Leave <b>Start</b> and <b>End</b> ticked, or appointments on different days can count
as duplicates."
        "A recurring appointment is one item, and the action applies to the whole series.
Changes made to single occurrences are not compared."
        "<b>Comment</b> is the text of the appointment."
        "<b>Attachment</b> ${attachment_note}")
