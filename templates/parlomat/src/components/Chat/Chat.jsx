// The chat box: the messages, the typing indicator while the bot answers,
// and the line where the user writes, whose Send waits for the model.
import { useEffect, useRef, useState } from 'react';
import { useDispatch, useSelector } from 'react-redux';
import { CHATBOT, predict } from '../../store/thunks.js';

function Message({ message }) {
  if (message.type === 'notification') return <li className="notification">{message.text}</li>;
  const fromBot = message.author.id === CHATBOT.id;
  return (
    <li className={fromBot ? 'chat-message bot' : 'chat-message user'} data-author={message.author.name}>
      {fromBot
        ? <img className="avatar" src="./icons/32.png" width="32" height="32" alt="chatbot" />
        : <span className="avatar" aria-hidden="true">You</span>}
      <span className="bubble">{message.text}</span>
    </li>
  );
}

export default function Chat() {
  const dispatch = useDispatch();
  const { messages, model, modelIsPredicting } = useSelector((state) => state.classification);
  const [draft, setDraft] = useState('');
  const end = useRef(null);
  // In braces: scrollIntoView may return a promise, which React would take for a clean-up.
  useEffect(() => { end.current?.scrollIntoView({ block: 'end' }); }, [messages, modelIsPredicting]);
  const send = (event) => {
    event.preventDefault();
    const text = draft.trim();
    if (!text) return;
    setDraft('');
    dispatch(predict({ text, model }));
  };
  return (
    <section className="chat" aria-label="Chat with the bot">
      <ol className="messages" aria-live="polite">
        {messages.map((message, index) => <Message key={index} message={message} />)}
        {modelIsPredicting && <li className="typing" aria-label="chatbot is typing"><span /><span /><span /></li>}
        <li ref={end} aria-hidden="true" />
      </ol>
      <form className="compose" onSubmit={send}>
        <input id="message" type="text" placeholder="Enter message..." aria-label="Message"
          value={draft} onChange={(event) => setDraft(event.target.value)} autoComplete="off" />
        <button id="send" type="submit" className="text-button" disabled={!model}>Send</button>
      </form>
    </section>
  );
}
